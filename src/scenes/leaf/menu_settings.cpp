/*
 * Fills the main page of the pause menu with a column of rows: a volume slider, rows that toggle
 * when touched, and a chooser of language. SettingsMenu and LocalisationMenu are hung on the menu
 * canvas, while the rows they work with go under the paused page. The controls are gathered in
 * SettingsMenu::Parts and handed over by Wire, and both menus are then left in menus.Parts for the
 * pause menu. Parts.audio and Parts.pausedGroup must be set before BuildSettings is called,
 * because it dereferences both.
 */
#include "audio/main_ui_audio.h"
#include "core/localisation/localisation_menu.h"
#include "scenes/leaf/menu_pages.h"
#include "scenes/shared/paper.h"
#include "screens/menus/disable_option_if_not_supported.h"
#include "screens/menus/settings_menu.h"
#include "screens/widgets/vertical_layout_spacing_per_children.h"

namespace perch {
namespace {

// Measured from its middle, a row runs from -430 to 430. The icon, 104 wide at -378, fills -430 to
// -326, so a label that starts at -305 leaves a gap of 21.
constexpr Vec2 ROW_SIZE{860, 108};
constexpr float LABEL_LEFT = -305;
constexpr float RING_X = 365;

// An icon and a name, with the control still to come at the right.
SceneObject& AddRow(SceneObject& list, const std::string& key, std::string_view icon,
                    float labelWidth) {
  SceneObject& row = ui::AddBox(list, key + "_Row", {.size = ROW_SIZE});
  ui::AddImage(row, "Icon", {{-378, 0}, {104, 104}}, icon);
  AddLocalisedLabel(row, key,
                    {.at = {LABEL_LEFT, 0}, .size = {labelWidth, 104}, .pivot = {0, 0.5f}},
                    {.size = 58, .alignment = TextAlignment::Left, .wrap = false}, paper::INK);
  return row;
}

// The whole row can be touched, and its ring gives way. The result is that ring.
SceneObject& AddRing(SceneObject& list, const std::string& key, std::string_view icon,
                     SettingsMenu& settings, void (SettingsMenu::*toggle)()) {
  // A label of 600 ends at 295, short of the ring's middle at 365.
  SceneObject& row = AddRow(list, key, icon, 600);
  SceneObject& ring = ui::AddImage(row, "Ring", {.at = {RING_X, 0}}, "menu/ring").Object();
  auto& button = row.Add<Button>(&ring);
  button.PressedScale = 0.8f;
  button.EventClick.Subscribe(settings, toggle);
  // The ring must stay a direct child of the row, because BuildSettings gets back to the row
  // through Parent().
  return ring;
}

SceneObject& AddTick(SceneObject& ring) {
  return ui::AddImage(ring, "Tick", {.at = {10, 6}}, "menu/tick").Object();
}

LocalisationMenu& AddLanguageRow(Menus& menus, SceneObject& list) {
  // The narrow label ends at -55. That leaves room for the left arrow at 5, the language's name
  // from 45 to 335 and the right arrow at 375.
  SceneObject& row = AddRow(list, "PauseMenu_Language", "menu/language", 250);
  AddLocalisedLabel(row, "Language_Name", {{190, 0}, {290, 104}}, {.size = 58, .wrap = false},
                    paper::RUST);
  Button& left = paper::AddArrow(row, "PreviousLanguage", {5, 0}, true);
  Button& right = paper::AddArrow(row, "NextLanguage", {375, 0}, false);
  auto& chooser = menus.Canvas.Add<LocalisationMenu>(left.Object(), right.Object());
  left.EventClick.Subscribe(chooser, &LocalisationMenu::PressedLeft);
  right.EventClick.Subscribe(chooser, &LocalisationMenu::PressedRight);
  for (Button* arrow : {&left, &right}) {
    arrow->EventClick.Subscribe(*menus.Parts.audio, &MainUIAudio::PlaySideArrow);
  }
  return chooser;
}

}  // namespace

void BuildSettings(Menus& menus) {
  using Option = DisableOptionIfNotSupported::OptionType;
  auto& settings = menus.Canvas.Add<SettingsMenu>();
  SceneObject& page = menus.Parts.pausedGroup->Object();
  SceneObject& list = ui::AddColumn(page, "Settings", {{0, -90}, {860, 860}}, 0).Object();
  list.Add<VerticalLayoutSpacingPerChildren>(
      {.spacing = {.Spacing = 34}, .extras = {{7, 14}, {8, 0}}});
  const auto ring = [&](const char* key, const char* icon, auto toggle) -> SceneObject& {
    return AddRing(list, key, icon, settings, toggle);
  };

  SettingsMenu::Parts parts;
  parts.volumeSlider =
      ui::AddSlider(AddRow(list, "PauseMenu_Volume", "menu/sound", 250), "Volume",
                    {{180, 0}, {380, ROW_SIZE.y}}, {"menu/track", "menu/fill", "menu/ladybird"});
  parts.notifications =
      AddTick(ring("PauseMenu_Notifications", "menu/bell", &SettingsMenu::ToggleNotifications));
  parts.location =
      AddTick(ring("PauseMenu_Location", "menu/weather", &SettingsMenu::ToggleLocation));
  parts.slowText = AddTick(ring("PauseMenu_SlowText", "menu/snail", &SettingsMenu::ToggleSlowText));
  parts.highContrast = AddTick(
      ring("PauseMenu_HighContrast", "menu/contrast", &SettingsMenu::ToggleHighContrastText));

  SceneObject& haptics = ring("PauseMenu_Haptics", "menu/haptics", &SettingsMenu::ToggleHaptics);
  // This goes on the row, not on the ring, so that it has the icon and label under it as well.
  haptics.Parent()->Add<DisableOptionIfNotSupported>(Option::Haptics);
  parts.haptics = AddTick(haptics);
  SceneObject& tilt = ring("PauseMenu_Tilt", "menu/tilt", &SettingsMenu::ToggleTilt);
  tilt.Parent()->Add<DisableOptionIfNotSupported>(Option::Tilt);
  // Tilt has a word in its ring where the others have a tick, and the word starts out empty.
  parts.tiltText = ui::AddLabel(tilt, "Level", {}, "", {.font = Font::Load(Font::BOLD), .size = 56},
                                paper::RUST);

  // Wire has to follow the last assignment to parts, or the settings menu would be handed a
  // control that is not there yet.
  settings.Wire(parts);
  MainUIAudio& audio = *menus.Parts.audio;
  // One event serves all the toggles: turning something on plays the select sound, and turning it
  // off plays the back sound.
  settings.EventToggled.Subscribe(
      audio, [&audio](bool on) { on ? audio.PlaySelectButton() : audio.PlayBackButton(); });
  menus.Parts.settings = settings;
  menus.Parts.localisation = AddLanguageRow(menus, list);
}

}  // namespace perch
