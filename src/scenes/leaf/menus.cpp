/*
 * Puts together the canvas that holds the pause menu, its pages and the question about gender, and
 * joins it to the leaf scene. BuildMenus creates the PauseMenu first, so that buttons can
 * subscribe to it, and then lets each builder add its pieces to one shared Menus::Parts. Wire
 * hands those parts to the menu once the last builder has run. The order matters: BuildSettings
 * needs the audio and the paused page, and BuildDeveloperPages needs the heading.
 */
#include "audio/main_ui_audio.h"
#include "mind/memory_save_load.h"
#include "scenes/leaf/leaf.h"
#include "scenes/leaf/menu_pages.h"
#include "scenes/shared/corner_button.h"
#include "scenes/shared/paper.h"
#include "scenes/shared/wipes.h"
#include "screens/menus/gender_popup.h"

namespace perch {
namespace {

constexpr int MENU_ORDER = 100;

// Dims what lies behind it, and keeps touches from it.
CanvasGroup& AddShade(SceneObject& parent, std::string name, float strength) {
  // A shade starts both transparent and inactive, so it neither shows nor takes touches until
  // something activates it and raises its alpha.
  CanvasGroup& shade = ui::AddGroup(parent, std::move(name));
  shade.Alpha = 0;
  shade.Object().SetActive(false).Add<UiImage>(WithAlpha(WipeColour(), strength)).BlocksPointer =
      true;
  return shade;
}

// Down, exit and up are passed on separately, without their positions, so the menu itself decides
// what makes a full press. A finger that slides off the button reaches it as an exit.
CornerButton AddPauseButton(SceneObject& controls, PauseMenu& menu) {
  const CornerButton corner = AddCornerButton(controls, "Pause", "controls/pause", false);
  corner.Control.EventPointerDown.Subscribe(menu, [&menu](Vec2) { menu.PointerDown(); });
  corner.Control.EventPointerExit.Subscribe(menu, [&menu](Vec2) { menu.PointerExit(); });
  corner.Control.EventPointerUp.Subscribe(menu, [&menu](Vec2) { menu.PointerUp(); });
  return corner;
}

// The bird dozes on a bough while the game rests. Once it has died, the bough is empty.
SceneObject& AddHeading(PauseMenu& menu, SceneObject& page) {
  SceneObject& heading = ui::AddBox(page, "Heading", {});
  ui::AddImage(heading, "Bough", {.at = {0, 680}}, "menu/bough");
  SceneObject& bird =
      ui::AddImage(heading, "Dozing", {.at = {8, 556}, .pivot = {0.5f, 0}}, "dozing/bird").Object();
  // This runs at every pause. The scale goes back to 1 and the old tween is killed first, or each
  // pause would add another endless loop, starting from wherever the last one stood. One breath
  // takes 3.6 seconds, 1.8 out and 1.8 back. It goes by unscaled time, so a slowed or stopped game
  // clock does not hold it up.
  menu.EventPaused.Subscribe(bird, [&bird] {
    bird.SetActive(!MemorySaveLoad::BirdIsDead()).SetLocalScale(1);
    tween::Kill(bird);
    tween::Scale(bird, bird, Vec3(1.012f, 1.03f, 1), 1.8f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUnscaled();
  });
  paper::AddTitle(heading, "PauseMenu_Title", 440);
  return heading;
}

GenderPopup& AddGenderPopup(SceneObject& canvas, MainUIAudio& audio) {
  CanvasGroup& shade = AddShade(canvas, "GenderPopup", 0.82f);
  SceneObject& card = paper::AddSheet(shade.Object(), "menu/card");
  ui::AddImage(card, "Sprig", {.at = {-390, -340}, .size = {308, 329}}, "menu/sprig");
  TextLabel& message = ui::AddLabel(card, "Question", {{0, 270}, {800, 260}}, "",
                                    {.size = 76, .minSize = 44}, paper::INK);
  auto& popup = canvas.Add<GenderPopup>({}, shade, card, message);

  constexpr std::pair<const char*, Gender> ANSWERS[] = {{"UI_Male", Gender::Male},
                                                        {"UI_Female", Gender::Female},
                                                        {"UI_NonBinary", Gender::NonBinary}};
  // The answers stand at 30, -135 and -300. Each is 140 high, so a step of 165 leaves 25 between
  // them, and the first one's top edge at 100 stays clear of the question, which ends at 140.
  float y = 30;
  for (const auto& [key, gender] : ANSWERS) {
    Button& button = ui::AddButton(card, key, {{0, y}, {580, 140}}, "menu/button");
    popup.AddChoice(ui::AddCaption(button, "", 56, paper::INK), key, gender);
    // The gender is captured by value because ANSWERS is a local array, gone by the time a button
    // is clicked.
    button.EventClick.Subscribe(popup, [&popup, &audio, gender] {
      audio.PlaySelectButton();
      popup.Answer(gender);
    });
    y -= 165;
  }
  return popup;
}

}  // namespace

void BuildMenus(Leaf& leaf) {
  auto& canvas = ui::AddCanvas(leaf.Root, "Menus", {.sortingOrder = MENU_ORDER}).Object();
  auto& menu = canvas.Add<PauseMenu>();
  Menus menus{canvas, menu, {.audio = leaf.Audio}};
  const CornerButton pauseButton = AddPauseButton(leaf.Controls->Object(), menu);
  menus.Parts.controls = leaf.Controls->Object();
  menus.Parts.background = AddShade(canvas, "Background", 0.58f);

  // The paused page has to be in Parts before BuildSettings, which hangs its column there.
  menus.Parts.pausedGroup = paper::AddPage(canvas, "PausePage");
  SceneObject& page = menus.Parts.pausedGroup->Object();
  SceneObject& heading = AddHeading(menu, page);
  BuildSettings(menus);
  paper::AddMainButton(page, "PauseMenu_Resume", {0, -620}, 680)
      .EventClick.Subscribe(menu, &PauseMenu::Unpause);
  paper::AddButton(page, "PauseMenu_Credits", {0, -776}, 460)
      .EventClick.Subscribe(menu, &PauseMenu::OpenCreditsMenu);

  BuildCreditsPages(menus);
  BuildDeveloperPages(menus, heading);
  menus.Parts.genderPopup = AddGenderPopup(canvas, *leaf.Audio);
  menu.Wire(menus.Parts);

  leaf.PauseMenu = &menu;
  leaf.PauseButton = &pauseButton.Fader;
  // Nothing in this function sets trailerGroup, so the page builders called above must have filled
  // it by now.
  leaf.CapturePage = &menus.Parts.trailerGroup->Object();
}

}  // namespace perch
