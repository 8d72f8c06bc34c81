/*
 * Builds menu pages and buttons from paper artwork on top of the plain ui functions. Titles and
 * interface buttons take a key and get a LocalisedText, while tool buttons show the caption they
 * are given. AddPage makes a hidden parent on which the other pieces can be placed.
 */
#include "scenes/shared/paper.h"

#include "engine/render/material.h"
#include "screens/widgets/dynamic_underline.h"

namespace perch::paper {
namespace {

constexpr float BUTTON_HEIGHT = 140;
constexpr float TOOL_HEIGHT = 96;

Button& AddCaptioned(SceneObject& parent, const std::string& key, Vec2 at, float width,
                     std::string_view sprite, Color color) {
  Button& button = ui::AddButton(parent, key, {at, {width, BUTTON_HEIGHT}}, sprite);
  // The caption starts empty because LocalisedText supplies the words from the key.
  ui::AddCaption(button, "", 60, color).Object().Add<LocalisedText>(key);
  return button;
}

void AddToolFace(SceneObject& face, const std::string& caption, std::string_view sprite,
                 Color color) {
  // 140 / 96 is about 1.46, which thins the sliced borders so that artwork sized for the taller
  // button fits the lower one.
  face.Add<UiImage>(sprite).PixelsPerUnitMultiplier = BUTTON_HEIGHT / TOOL_HEIGHT;
  ui::AddLabel(face, "Caption", {.size = {-30, -20}, .anchors = ui::FILL}, caption,
               {.size = 36, .minSize = 20, .wrap = false}, color);
}

}  // namespace

SceneObject& AddSheet(SceneObject& parent, std::string_view sprite) {
  UiImage& sheet = ui::AddImage(parent, "Sheet", {}, sprite);
  // Each sheet gets a material of its own, so its grain colour does not touch other sprites.
  const MaterialPtr fibres = Material::Create("Sprite");
  fibres->SetColor("_GrainColour", Rgb(0xe2cfa4, 0.7f));
  sheet.SetMaterial(fibres);
  return sheet.Object();
}

CanvasGroup& AddPage(SceneObject& parent, std::string name) {
  CanvasGroup& page = ui::AddGroup(parent, std::move(name), {});
  // Showing the page takes two steps, setting it active and raising its alpha; either one alone
  // leaves it unseen.
  page.Alpha = 0;
  SceneObject& sheet = page.Object().SetActive(false);
  AddSheet(sheet, "menu/page");
  ui::AddImage(sheet, "Ribbon", {.at = {408, 838}, .size = {86, 215}}, "menu/ribbon");
  ui::AddImage(sheet, "Sprig", {.at = {-440, -830}, .size = {352, 376}}, "menu/sprig");
  return page;
}

void AddTitle(SceneObject& page, const std::string& key, float y) {
  TextLabel& title =
      AddLocalisedLabel(page, key, {{0, y}, {680, 150}}, {.size = 92, .wrap = false}, INK);
  // The stroke sits 66 below the title's middle and is given the title's LocalisedText, so the
  // title has to be made first.
  ui::AddImage(page, "Underline", {.at = {0, y - 66}}, "menu/underline")
      .Object()
      .Add<DynamicUnderline>(*title.Object().Get<LocalisedText>(), 50.f);
}

Button& AddButton(SceneObject& parent, const std::string& key, Vec2 at, float width) {
  return AddCaptioned(parent, key, at, width, "menu/button", INK);
}

Button& AddMainButton(SceneObject& parent, const std::string& key, Vec2 at, float width) {
  return AddCaptioned(parent, key, at, width, "menu/button-green", CREAM);
}

Button& AddArrow(SceneObject& parent, std::string name, Vec2 at, bool left) {
  Button& button = ui::AddButton(parent, std::move(name), {at, {130, 130}});
  button.PressedScale = 0.8f;
  // The artwork points right, and a scale of -1 mirrors it for the left.
  ui::AddImage(*button.Face(), "Arrow", {}, "menu/arrow")
      .Object()
      .SetLocalScale({left ? -1 : 1, 1, 1});
  return button;
}

Button& AddToolButton(SceneObject& parent, const std::string& caption, Vec2 at, float width) {
  Button& button = ui::AddButton(parent, caption, {at, {width, TOOL_HEIGHT}});
  AddToolFace(*button.Face(), caption, "menu/button", INK);
  return button;
}

SceneObject& AddLitFace(Button& toolButton) {
  SceneObject& face = ui::AddBox(*toolButton.Face(), "Lit", {.anchors = ui::FILL});
  // The object's name serves as the caption, which works because AddToolButton names the button
  // for it; renaming the button first would change the words.
  AddToolFace(face, toolButton.Object().Name, "menu/button-green", CREAM);
  return face.SetActive(false);
}

}  // namespace perch::paper
