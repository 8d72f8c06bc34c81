/*
 * Puts a game under a test's control. The constructor sets the seed, the clock, the store and the
 * language, SetAge prepares the save, and then Start loads the scenes. After that a test finds
 * objects by name, taps them and waits, with time passing in whole steps: RunUntil takes as many
 * as it needs, Tap two and Screenshot one.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "core/save/save_load.h"
#include "core/save/settings_save_load.h"
#include "core/time/game_clock.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/desktop.h"
#include "engine/platform/manual_clock.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/ui_rect.h"
#include "mind/memory_save_load.h"
#include "scenes/catalogue.h"

namespace perch {
namespace {

// Searches depth first, a parent before its children. An inactive object ends the search of its
// whole branch, so an active child below it is not found.
SceneObject* FindActive(SceneObject& object, std::string_view name) {
  if (!object.Active()) return nullptr;
  SceneObject* found = object.Name == name ? &object : nullptr;
  for (size_t i = 0; !found && i < object.ChildCount(); ++i) {
    found = FindActive(object.Child(i), name);
  }
  return found;
}

}  // namespace

TestGame::TestGame(const Options& options) : Store(options.store) {
  Random::Seed(options.seed);
  Clock::Manual().Set(options.now);
  Prefs::Use(Store);
  // English, the default, sets nothing, so BirdCore then gets whichever language the settings
  // already hold.
  if (options.language != Language::English) SettingsSaveLoad::SetLanguage(options.language);
  BirdCore::SetLanguage(SettingsSaveLoad::GetLanguage());
  if (options.draws) InstallOffscreenWindow(*this, options.size);
  Screen::Resize(options.size.x, options.size.y);
  RegisterScenes();
}

void TestGame::SetAge(int days) {
  const DateTime now = GameClock::Now();
  MemorySaveLoad::SetAge(days);
  MemorySaveLoad::SetMostRecentVisit(now.Hour(), now.Day(), now.Month(), now.Year());
  MemorySaveLoad::SetSeenLifeAge(SaveLoad::GetCurrentAgeStage(days) - 1);
  MemorySaveLoad::SetNames(true);
  MemorySaveLoad::SetSeenWeather(true);
  MemorySaveLoad::SetSeenWaterfall(true);
  MemorySaveLoad::SetSeenNotifRequest(true);
  SaveLoad::SaveNewKey("name", "Robin");
  SaveLoad::SaveNewKey("birdname", "Pip");
  SaveLoad::SetPlayerGender(Gender::NonBinary);
  SaveLoad::SetBirdGender(Gender::NonBinary);
}

void TestGame::Start() {
  World& world = World::Current();
  world.LoadScene(DemoManager::LOADER_SCENE);
  // A failed ASSERT leaves only this function, and the calling test goes on.
  ASSERT_TRUE(RunUntil([&] {
    return world.FindScene(DemoManager::MAIN_SCENE) && !world.FindScene(DemoManager::LOADER_SCENE);
  }));
}

bool TestGame::RunUntil(const std::function<bool()>& condition, float seconds) {
  // Seconds become a number of steps, rounded as the division may fall just short of a whole one.
  // The condition is tested before each step, so one that already holds takes none, and again
  // after the last.
  for (long steps = std::lround(seconds / Time::STEP); steps > 0 && !condition(); --steps) Step();
  return condition();
}

SceneObject* TestGame::FindObject(std::string_view name) {
  for (const auto& root : World::Current().Roots()) {
    if (SceneObject* found = FindActive(*root, name)) return found;
  }
  return nullptr;
}

SceneObject* TestGame::FindElement(std::string_view name) {
  for (const UiRect* box : FindAll<UiRect>()) {
    if (box->Object().Name == name) return &box->Object();
  }
  return nullptr;
}

void TestGame::Tap(Vec2 point) {
  // Press and release each get a step, or the game would never run with the finger down.
  Input::Press(0, point);
  Step();
  Input::Release(0, point);
  Step();
}

void TestGame::Tap(std::string_view name) {
  const SceneObject* element = FindElement(name);
  ASSERT_TRUE(element) << "No element " << name << " is shown";
  Tap(element->Get<UiRect>()->ScreenRect().Centre());
}

void TestGame::Screenshot(const std::string& file) {
  Step(true);
  ASSERT_TRUE(Get<RenderSystem>().Capture().Save(file));
}

}  // namespace perch
