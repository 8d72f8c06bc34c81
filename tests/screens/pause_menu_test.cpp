/*
 * Taps the pause menu's elements by name in a running test game, then reads back the menu's state,
 * the saved settings and the time scale. MenuGame carries the common steps: Begin starts the game
 * and looks up the menu, Open also taps the pause button, and Press gives a tap half a second to
 * take effect. Tests that touch the menu object need Begin or Open first, as the pointer is null
 * until then. The two gender tests call Start alone, since their questions come up as the game
 * starts.
 */
#include "screens/menus/pause_menu.h"

#include <gtest/gtest.h>

#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "core/save/settings_save_load.h"
#include "core/time/game_clock.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "playtest/player/player.h"
#include "screens/menus/developer_menu.h"
#include "speech/dialogue_config.h"
#include "support/test_game.h"

namespace perch {
namespace {

using State = PauseMenu::PauseState;

// A game on its branch, with the pause button in reach.
struct MenuGame : TestGame {
  explicit MenuGame(const Options& options = {}) : TestGame(options) { SetAge(2); }

  void Begin() {
    Start();
    playtest::Player().Settle();
    menu = perch::Find<PauseMenu>();
    RunFor(0.5f);
  }

  void Press(std::string_view name) {
    Tap(name);
    RunFor(0.5f);
  }

  void Open() {
    Begin();
    Press("Pause");
  }

  static std::string TextOf(std::string_view name) {
    return FindElement(name)->GetInChildren<TextLabel>()->Text();
  }

  // The tick hangs under a row named after the toggle, such as "PauseMenu_SlowText_Row". The row
  // is used without a null check, so the page must be open.
  static bool Ticked(const std::string& key) {
    return FindElement(key + "_Row")->FindChild("Tick")->Active();
  }

  PauseMenu* menu = nullptr;
};

TEST(PauseMenu, FreezesTheGameUntilItCloses) {
  MenuGame game;
  game.Begin();
  // A scale other than 1 shows that resuming brings back the scale from before the pause, not a
  // fixed 1.
  Time::SetScale(2);
  game.Press("Pause");
  const double frozenAt = Time::Precise();
  game.Press("PauseMenu_Credits");
  // Unpause has no effect on the state while the credits are up.
  game.menu->Unpause();
  EXPECT_EQ(game.menu->State(), State::Credits);
  game.Press("NextCredits");
  game.Press("UI_Back");
  game.Press("PauseMenu_Credits");
  EXPECT_TRUE(game.FindElement("Makers")) << "The credits reopen on their first page.";
  game.Press("UI_Back");
  // Exact equality: game time must not move at all, though each Press above ran half a second.
  EXPECT_EQ(Time::Precise(), frozenAt);

  game.Press("PauseMenu_Resume");
  EXPECT_FALSE(game.menu->Paused());
  EXPECT_EQ(Time::Scale(), 2);
}

TEST(PauseMenu, EverySettingIsAnnouncedAndSurvivesARestart) {
  constexpr const char* TOGGLES[] = {"PauseMenu_Notifications", "PauseMenu_SlowText",
                                     "PauseMenu_HighContrast"};
  struct : ISettingsListener {
    void SettingsUpdated() override { volume = SettingsSaveLoad::GetVolume(); }
    // A start value that would fail the check near 0.5 if no announcement came.
    float volume = -1;
  } listener;
  // Both games share this store. The inner scope destroys the first game before the second one
  // reads what it saved.
  const auto store = std::make_shared<MemoryPrefs>();
  {
    MenuGame game({.store = store});
    Input::SetRotationRate({});
    BirdCore::Get().SubscribeSettingsListener(listener);
    game.Open();
    EXPECT_FALSE(game.FindElement("PauseMenu_Haptics"));
    for (const char* toggle : TOGGLES) {
      EXPECT_FALSE(game.Ticked(toggle)) << toggle;
      game.Press(toggle);
    }
    for (const char* control : {"PauseMenu_Location", "PauseMenu_Tilt", "Volume", "NextLanguage"}) {
      game.Press(control);
    }
    EXPECT_EQ(game.TextOf("PauseMenu_Resume"), "Retour à la branche");
    // With the page still open neither key has been written, though the language on show has
    // already changed. The second game finds both choices because Resume came in between.
    EXPECT_FALSE(store->Saved.contains("Lan") || store->Saved.contains("SVl"));
    game.Press("PauseMenu_Resume");
    EXPECT_NEAR(listener.volume, 0.5f, 0.02f);
  }
  MenuGame game({.store = store});
  game.Open();
  for (const char* toggle : TOGGLES) EXPECT_TRUE(game.Ticked(toggle)) << toggle;
  EXPECT_EQ(game.FindElement("Volume")->Get<Slider>()->Value(), listener.volume);
  EXPECT_EQ(game.TextOf("Language_Name"), "Français");
  EXPECT_EQ(SettingsSaveLoad::GetTiltLevel(), 0);
  EXPECT_TRUE(SettingsSaveLoad::GetLocationEnabled());
}

TEST(PauseMenu, AReloadWithThePageOpenKeepsWhatWasChosenOnIt) {
  MenuGame game;
  game.Open();
  game.Press("Volume");
  game.Press("NextLanguage");
  // The page is never closed here, so the choices have to survive without the Resume that the test
  // above relies on.
  game.menu->Reload(false);
  game.RunFor(1);
  EXPECT_EQ(BirdCore::Language(), Language::French);
  EXPECT_NEAR(SettingsSaveLoad::GetVolume(), 0.5f, 0.02f);
}

TEST(PauseMenu, RemindersFollowAChangedAuthorisationButNotItsFirstReading) {
  MenuGame game;
  game.Open();
  EXPECT_TRUE(SettingsSaveLoad::GetNotificationsAuthorised());
  EXPECT_FALSE(SettingsSaveLoad::GetAllowNotifications());

  // The device still grants authorisation, so storing false makes the next reading look like a
  // change. Pausing and resuming the app brings that reading about, and the tick comes on.
  SettingsSaveLoad::SetNotificationsAuthorised(false);
  game.SetPaused(true);
  game.SetPaused(false);
  EXPECT_TRUE(game.Ticked("PauseMenu_Notifications"));
}

TEST(PauseMenu, AsksForTheGendersThatTheLanguageNeeds) {
  MenuGame game({.language = Language::German});
  SaveLoad::SetPlayerGender(Gender::NotSet);
  SaveLoad::SetBirdGender(Gender::NotSet);
  game.Start();
  game.RunFor(0.5f);
  EXPECT_EQ(Time::Scale(), 0);
  game.Press("UI_Female");
  game.Press("UI_Male");
  EXPECT_EQ(SaveLoad::GetPlayerGender(), Gender::Female);
  EXPECT_EQ(SaveLoad::GetBirdGender(), Gender::Male);
  EXPECT_EQ(Time::Scale(), 1);
}

// The player's buttons say how the player writes "I"; the bird's, how the bird writes it.
TEST(PauseMenu, InJapaneseOffersTheBirdTheWordsThatItSaysForItself) {
  MenuGame game({.language = Language::Japanese});
  SaveLoad::SetPlayerGender(Gender::NotSet);
  SaveLoad::SetBirdGender(Gender::NotSet);
  game.Start();
  game.RunFor(0.5f);
  const auto captions = [&] {
    return std::vector{game.TextOf("UI_Male"), game.TextOf("UI_Female"),
                       game.TextOf("UI_NonBinary")};
  };
  EXPECT_EQ(captions(), (std::vector<std::string>{"僕", "私", "自分"}));
  game.Press("UI_NonBinary");
  std::vector<std::string> spoken;
  for (const Gender gender : {Gender::Male, Gender::Female, Gender::NonBinary}) {
    spoken.emplace_back(DialogueConfig::GetJapaneseBirdPronoun(gender));
  }
  EXPECT_EQ(captions(), spoken);
  game.Press("UI_Female");
  EXPECT_EQ(SaveLoad::GetBirdGender(), Gender::Female);
}

TEST(PauseMenu, InAnExhibitionOnlyALongPressOpensIt) {
  MenuGame game;
  game.Begin();
  game.menu->SetExhibitionMode();
  // The limit lies somewhere between the two presses: after 1 second the menu stays shut, after 5
  // it is open.
  for (float seconds : {1.f, 5.f}) {
    game.menu->PointerDown();
    game.RunFor(seconds);
    game.menu->PointerUp();
    EXPECT_EQ(game.menu->Paused(), seconds > 4);
  }
}

TEST(PauseMenu, TheHourKeyWorksOnlyAfterTheDeveloperGesture) {
  MenuGame game;
  game.Open();
  const auto hoursAfterKey = [&] {
    Input::PressKey(Key::H);
    game.Step();
    Input::ReleaseKey(Key::H);
    game.Step();
    return GameClock::DebugHoursToAdd();
  };
  for (int i = 0; i < DeveloperMenu::NUM_REQUIRED_PRESSES; ++i) game.Press("Version");
  EXPECT_EQ(hoursAfterKey(), 0) << "Slow presses are no gesture.";
  // Tap leaves out the half second that Press adds, so these come fast enough to count.
  for (int i = 0; i < DeveloperMenu::NUM_REQUIRED_PRESSES + 2; ++i) game.Tap("Version");
  EXPECT_EQ(hoursAfterKey(), 12);
  game.Press("+1 hour");
  EXPECT_EQ(SaveLoad::GetDebugHours(), 13);
  game.Press("+12 hours");
  EXPECT_EQ(SaveLoad::GetDebugHours(), 25);

  game.RunFor(3);
  game.Press("Version");
  // The total stays at 25 because the key has stopped working; otherwise it would be 37.
  EXPECT_EQ(hoursAfterKey(), 25);
}

TEST(PauseMenu, EveryTextFitsAndHasItsGlyphsInEveryLanguage) {
  MenuGame game;
  game.Open();
  const auto check = [&](const char* page) {
    for (const TextLabel* label : game.FindElement(page)->GetAllInChildren<TextLabel>()) {
      // A label whose box has no size has nothing to fit into, so only its glyphs and text are
      // checked.
      const bool hasBox = label->Box().Size() != Vec2(0);
      EXPECT_TRUE(label->Block().fits || !hasBox) << label->Text();
      EXPECT_TRUE(label->Block().missing.empty()) << label->Text();
      EXPECT_FALSE(label->Text().empty()) << label->Object().Name;
    }
  };
  // The first round checks the starting language, which has no previous one. Each later round
  // moves on by one, until no next button is left.
  for (size_t i = 0; i < DialogueConfig::LANGUAGES.size(); ++i) {
    if (i > 0) game.Press("NextLanguage");
    EXPECT_EQ(game.FindElement("PreviousLanguage") != nullptr, i > 0);
    check("PausePage");
    game.Press("PauseMenu_Credits");
    for (int page = 0; page < 3; ++page) {
      if (page > 0) game.Press("NextCredits");
      check("CreditsPage");
    }
    game.Press("UI_Back");
  }
  EXPECT_FALSE(game.FindElement("NextLanguage"));
}

}  // namespace
}  // namespace perch
