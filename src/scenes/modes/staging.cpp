#include "scenes/modes/staging.h"

#include "activities/garden/garden_save_load.h"
#include "activities/garden/seed_manager.h"
#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "core/save/save_load.h"
#include "core/time/game_clock.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "scenes/shared/corner_button.h"
#include "scenes/shared/paper.h"
#include "screens/game_view_manager.h"

namespace perch {

void PrepareQuietBird(int age) {
  using Saved = MemorySaveLoad;
  const Prefs::OneSave together;
  const DateTime now = GameClock::Now();
  // With today as the last visit, no new date makes it older.
  Saved::SetAge(age);
  Saved::SetMostRecentVisit(now.Hour(), now.Day(), now.Month(), now.Year());
  SaveLoad::SaveNewKey("name", "Robin");
  SaveLoad::SaveNewKey("birdname", "Pip");
  SaveLoad::SaveNewKey("artgallery", "The Gallery");
  SaveLoad::SaveNewKey("bookofpoems", "Our Poems");
  SaveLoad::SetPlayerGender(Gender::NonBinary);
  SaveLoad::SetBirdGender(Gender::NonBinary);
  for (const auto set :
       {Saved::SetNames, Saved::SetSeenWeather, Saved::SetSeenWaterfall, Saved::SetSeenNotifRequest,
        Saved::SetSeenPoetry, Saved::SetSeenArtGallery, Saved::SetSeenGarden}) {
    set(true);
  }
  Saved::SetSeenLifeAge(SaveLoad::GetCurrentAgeStage(age) - 1);
  Saved::SetMood(true);
  Saved::SetSadDay(age, false, false);
  // On the day of a talk about life the bird neither sleeps, nor chatters, nor has plans.
  Saved::SetMostRecentDayOfLifeChat(age);
  GardenSaveLoad::ClearSavedSeeds();
  if (const auto memory = BirdCore::Get().Memory) memory->Remember();
}

void StageMainScene(int age, void (*piece)(Leaf&)) {
  World::Current().RegisterScene(DemoManager::MAIN_SCENE, [=](SceneObject& root) {
    PrepareQuietBird(age);
    // A first plant would hold the player at the pond until they had been to the garden.
    GardenSaveLoad::ShrubPlanted({SeedManager::GetAllSeeds().back()->Id});
    // Every audience finds plums on the tree.
    for (const int spot : {0, 1, 2}) {
      SaveLoad::SetFruitPickedTime(spot, GameClock::Now().AddDays(-7));
    }
    BuildLeafWith(root, piece);
  });
}

void EnterMainSceneQuietly() {
  SceneObject& wings = World::Current().AddScene(DemoManager::START_OF_DEMO_SCENE);
  auto& scenes = wings.AddChild("DemoManager").Add<DemoManager>();
  // Once the manager has started, or it would take the scene for a first load.
  After(scenes, 0, [&scenes] { scenes.LoadMainScene(true); });
}

CanvasGroup& GatherControls(Leaf& leaf, std::initializer_list<const char*> names) {
  SceneObject& controls = leaf.Controls->Object();
  CanvasGroup& group = ui::AddGroup(controls, "Gathered");
  for (const char* name : names) controls.FindChild(name)->SetParent(group.Object(), false);
  return group;
}

void CloseRooms(Leaf& leaf) { GatherControls(leaf, {"Garden", "Poetry", "Gallery"}).Alpha = 0; }

Button& AddSideButton(Leaf& leaf, const char* name, const char* icon, ScreenPosition screen) {
  const CornerButton button =
      AddCornerButton(leaf.Controls->Object(), name, icon, screen == ScreenPosition::Left);
  ButtonFadeIn& fader = button.Fader;
  leaf.View->EventSwipeStarted.Subscribe(fader, [&fader](ScreenPosition) { fader.FadeOut(); });
  leaf.View->EventScreenChanged.Subscribe(fader, [&fader, screen](ScreenPosition reached) {
    if (reached == screen) fader.FadeIn();
  });
  return button.Control;
}

void AddTitleLogo(SceneObject& parent) {
  ui::AddImage(parent, "Twig", {.at = {0, 690}}, "title/twig");
  ui::AddLabel(parent, "Name", {.at = {0, 815}}, "Perch", {.size = 250}, paper::CREAM)
      .SetFont(Font::Load(Font::BOLD));
  AddLocalisedLabel(parent, "Exhibition_Tagline", {{0, 580}, {900, 90}}, {.size = 56},
                    Rgb(0xf2c27e));
}

}  // namespace perch
