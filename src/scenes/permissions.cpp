/*
 * Builds a canvas that asks a question with two answers, and hands its parts to a
 * PermissionsScene. The sky starts black and the header, message and buttons start inactive, so
 * nothing but black shows until that object brings them in.
 */
#include "scenes/interludes.h"
#include "scenes/shared/paper.h"
#include "screens/widgets/generic_button.h"
#include "services/permissions_scene.h"
#include "speech/text_effects_player.h"

namespace perch {
namespace {

// Index 0 is the yes, with a green face and cream lettering, and another index gets the plain face
// and ink. The button keeps the same index, so the look and the answer can't drift apart.
GenericButton& AddAnswer(SceneObject& buttons, const std::string& key, int index, float y) {
  const bool yes = index == 0;
  SceneObject& button = ui::AddBox(buttons, key, {.at = {0, y}, .size = {620, 140}});
  SceneObject& face =
      ui::AddImage(button, "Face", {.anchors = ui::FILL}, yes ? "menu/button-green" : "menu/button")
          .Object();
  AddLocalisedLabel(face, key, {.anchors = ui::FILL}, {.size = 60},
                    yes ? paper::CREAM : paper::INK);
  return button.Add<GenericButton>({.index = index}, face);
}

}  // namespace

void BuildPermissions(SceneObject& scene) {
  SceneObject& canvas = ui::AddCanvas(scene, "Permissions", {.sortingOrder = 200}).Object();
  UiImage& background = ui::AddImage(canvas, "Sky", {.anchors = ui::FILL}, {}, Rgb(0x000000));
  CanvasGroup& everything = ui::AddGroup(canvas, "Everything");

  SceneObject& header = ui::AddBox(everything.Object(), "Header", {.anchors = ui::FILL});
  AddInterludeLeaves(header);
  ui::AddImage(header, "Bough", {.at = {0, 404}}, "menu/bough");
  ui::AddImage(header, "Bird", {.at = {8, 280}, .pivot = {0.5f, 0}}, "dozing/bird");
  SceneObject& message = ui::AddLabel(everything.Object(), "Message", {{0, -20}, {980, 380}}, "",
                                      {.size = 84, .minSize = 44}, paper::CREAM)
                             .Object();
  // The answers are placed from the middle of this box. At -380 and -550, and 140 tall, they have
  // 30 pixels between them.
  SceneObject& buttons = ui::AddBox(everything.Object(), "Buttons", {});

  // These initialisers run in the order they are written, so the buttons' box is already inactive
  // when the answers are added to it.
  canvas.Add<PermissionsScene>({.background = background,
                                .fadedInColour = Rgb(0x0e272f),
                                .everything = everything,
                                .header = header.SetActive(false),
                                .message = message.SetActive(false).Add<TextEffectsPlayer>(),
                                .buttons = buttons.SetActive(false),
                                .buttonYes = AddAnswer(buttons, "UI_Yes", 0, -380),
                                .buttonNo = AddAnswer(buttons, "UI_No", 1, -550)});
}

}  // namespace perch
