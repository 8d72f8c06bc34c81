/*
 * Builds the loader and the credits on a dark canvas that covers the screen. In both, the content
 * sits in a group that starts faded out and is handed to the component that runs the scene. The
 * credits are laid out by Roll, which keeps a running height, so the order of its calls is the
 * order on the screen.
 */
#include "scenes/interludes.h"

#include "core/flow/credits.h"
#include "core/flow/demo_manager.h"
#include "core/flow/loader.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "scenes/shared/localised_label.h"
#include "scenes/shared/wipes.h"
#include "screens/widgets/align_text_with_dynamic_text.h"

namespace perch {
namespace {

const Color CREAM = Rgb(0xfdf3d8);
const Color GOLD = Rgb(0xf2c27e);
const Color SAGE = Rgb(0x96ccb8);

// The dark of the closed iris, over everything, and on it a group that is still faded out.
CanvasGroup& AddNight(SceneObject& scene) {
  auto& canvas = ui::AddCanvas(scene, "Interlude", {.sortingOrder = 200}).Object();
  // The dark is a sibling of the group, not a child, so it stays solid while the group fades. It
  // also keeps touches from reaching anything beneath.
  ui::AddImage(canvas, "Dark", {.anchors = ui::FILL}, {}, WipeColour()).BlocksPointer = true;
  CanvasGroup& group = ui::AddGroup(canvas, "Shown");
  group.Alpha = 0;
  return group;
}

// Lays the rows of the credits out downwards.
struct Roll {
  SceneObject& object;
  // The lower edge of the last row, which falls with each call to Next.
  float y;

  // Moves the edge down by gap and height, and returns the row's centre. From 480, Next(110, 110)
  // leaves the edge at 260 and centres the row on 315, so it reaches from 260 up to 370 with a gap
  // of 110 above.
  ui::Place Next(float height, float gapAbove = 0) {
    y -= gapAbove + height;
    return {.at = {0, y + height / 2}, .size = {1000, height}};
  }

  void Picture(std::string_view sprite, float gapAbove) {
    const float height = Assets::GetSprite(sprite)->PixelSize().y;
    // Only the position is taken from the row, as the picture keeps the size of its sprite.
    ui::AddImage(object, "Picture", {.at = Next(height, gapAbove).at}, sprite);
  }

  void Heading(const std::string& key) {
    AddLocalisedLabel(object, key, Next(110, 110), {.size = 60}, GOLD);
  }

  // Both labels share one row that is 1000 wide. The margins end the name at 560 and start the
  // licence at 600, which leaves a gutter of 40 between them.
  void Borrowed(const std::string& name, const std::string& licence) {
    const ui::Place row = Next(82);
    ui::AddLabel(object, name, row, name,
                 {.size = 54, .alignment = TextAlignment::Right, .margins = {.right = 440}}, CREAM);
    ui::AddLabel(object, licence, row, licence,
                 {.size = 42, .alignment = TextAlignment::Left, .margins = {.left = 600}}, SAGE);
  }
};

}  // namespace

void AddInterludeLeaves(SceneObject& parent) {
  ui::AddImage(parent, "Canopy", {.anchors = ui::TOP, .pivot = {0.5f, 1}}, "interlude/canopy");
  ui::AddImage(parent, "Meadow", {.anchors = ui::BOTTOM, .pivot = {0.5f, 0}}, "interlude/meadow");
}

void BuildLoader(SceneObject& scene) {
  CanvasGroup& remembrance = AddNight(scene);
  AddInterludeLeaves(remembrance.Object());
  auto& middle = ui::AddBox(remembrance.Object(), "Middle", {.at = {0, -150}});
  // The label starts empty and goes to the Loader. It has to exist before the header, whose
  // alignment follows it.
  TextLabel& names =
      ui::AddLabel(middle, "Names", {.size = {1000, 700}}, "", {.size = 120, .minSize = 20}, CREAM);
  auto& header = ui::AddBox(middle, "Header", {});
  header.Add<AlignTextWithDynamicText>(names, 100.f);
  AddLocalisedLabel(header, "Loader_Remembering", {.size = {1000, 110}}, {.size = 66}, GOLD);
  ui::AddImage(header, "Feathers", {.at = {0, 250}}, "interlude/feathers");

  scene.Add<Loader>(remembrance, names);
  scene.AddChild("DemoManager").Add<DemoManager>();
}

void BuildCredits(SceneObject& scene) {
  CanvasGroup& group = AddNight(scene);
  // With anchors that fill the parent, the size is added to the parent's: the window is 620
  // shorter than the canvas, so one of 2000 leaves 1380 for the roll.
  auto& window = ui::AddBox(group.Object(), "Window", {.size = {0, -620}, .anchors = ui::FILL});
  window.Add<UiClip>(220.f);
  Roll roll{ui::AddBox(window, "Roll", {}), 480};
  // The leaves are added outside the window, so its clip does not cut them.
  AddInterludeLeaves(group.Object());

  roll.Picture("interlude/feathers", 0);
  ui::AddLabel(roll.object, "Title", roll.Next(280), "Perch", {.size = 220}, CREAM);
  roll.Heading("Credits_MadeBy");
  AddLocalisedLabel(roll.object, "Credits_Contributors", roll.Next(110), {.size = 76}, CREAM);
  AddLocalisedLabel(roll.object, "Credits_Thanks", roll.Next(130, 520), {.size = 90}, CREAM);
  for (const Data& borrowed : Assets::GetData("credits")) {
    roll.Heading(borrowed.Key());
    for (const Data& entry : borrowed) roll.Borrowed(entry.Key(), entry.AsString());
  }
  // The roll comes to rest with only the nest in view, even in the tallest window.
  roll.Picture("interlude/nest", 900);
  // Taken before the farewell's row moves the edge on. With the nest's lower edge at -3000 the end
  // is 2940, which brings that edge to rest at -60, and the farewell, centred on -3120, to -180.
  const float end = -roll.y - 60;
  AddLocalisedLabel(roll.object, "Credits_Farewell", roll.Next(200, 20), {.size = 76}, CREAM);

  scene.Add<Credits>({.scrollTime = 22, .endPos = end}, group, roll.object);
}

}  // namespace perch
