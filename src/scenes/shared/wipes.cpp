#include "scenes/shared/wipes.h"

#include <array>

#include "engine/render/material.h"
#include "engine/ui/ui.h"
#include "pond/iris_wipe_blend_shape.h"
#include "pond/screen_vertical_wipe.h"
#include "prototypes/motion/screen_iris_wipe.h"
#include "scenes/shared/thicket.h"

namespace perch {
namespace {

constexpr int IRIS_ORDER = 5;
constexpr int CURTAIN_ORDER = 90;

// Where the bird's face is on its branch.
constexpr Vec2 IRIS_CENTRE{55, 35};
// The side of the drawing when its gap clears the corners of any window.
constexpr float OPEN_IRIS_SIZE = 5600;
constexpr float BEYOND_ANY_WINDOW = 4000;

constexpr Vec2 FRINGE_SIZE{1700, 340};

// Without grain, which would show where the drawing meets the plain sheets beside it.
UiImage& AddFoliage(SceneObject& parent, std::string name, const ui::Place& place,
                    std::string_view sprite) {
  UiImage& foliage = ui::AddImage(parent, std::move(name), place, sprite);
  foliage.SetMaterial(Material::Stock("Unlit/Transparent"));
  return foliage;
}

SceneObject& AddIrisMask(SceneObject& parent) {
  auto& canvas = ui::AddCanvas(parent, "Iris", {.sortingOrder = IRIS_ORDER}).Object();
  return ui::AddBox(canvas, "Mask", {.at = IRIS_CENTRE}).SetActive(false);
}

// Four plain sheets lie round the drawing like the blades of a shutter.
void AddBlades(SceneObject& mask, IrisWipeBlendShape& iris) {
  std::array<SceneObject*, 4> blades{};
  for (size_t i = 0; i < blades.size(); ++i) {
    auto& turn = ui::AddBox(mask, "Turn", {}).SetLocalEuler({0, 0, 90.f * i});
    const ui::Place place{.size = Vec2(BEYOND_ANY_WINDOW), .pivot = {0, 0}};
    blades[i] = &ui::AddImage(turn, "Blade", place, {}, WipeColour()).Object();
  }
  iris.EventWeightChanged.Subscribe(mask, [blades](float weight) {
    // They overlap the drawing and each other a little, so that no seam shows.
    const float reach = OPEN_IRIS_SIZE * weight / 100 * 0.49f;
    for (SceneObject* blade : blades) blade->SetLocalPosition({-reach - 4, reach - 4, 0});
  });
}

}  // namespace

ScreenVerticalWipe& AddVerticalWipe(SceneObject& scene) {
  auto& canvas = ui::AddCanvas(scene, "VerticalWipe", {.sortingOrder = CURTAIN_ORDER}).Object();
  // The root is taller than the screen by both fringes, which thus only show while it moves.
  auto& root = ui::AddBox(canvas, "Root", {.size = {0, 2 * FRINGE_SIZE.y}, .anchors = ui::FILL});
  auto& panel = ui::AddBox(root, "Panel", {.anchors = ui::FILL});
  const Vec2 inset{0, FRINGE_SIZE.y / 2};
  SceneObject& hem =
      AddFoliage(panel, "Hem", {inset, FRINGE_SIZE, ui::BOTTOM}, "wipes/fringe").Object();
  SceneObject& crown =
      AddFoliage(panel, "Crown", {-inset, FRINGE_SIZE, ui::TOP}, "wipes/fringe").Object();
  crown.SetLocalEuler({0, 0, 180});
  // The cover reaches a little beyond the screen, over the fringes' inner edges.
  ui::AddImage(panel, "Cover", {.size = {0, 8 - 2 * FRINGE_SIZE.y}, .anchors = ui::FILL}, {},
               WipeColour())
      .BlocksPointer = true;
  panel.SetActive(false);
  return canvas.Add<ScreenVerticalWipe>(*root.Get<UiRect>(), panel,
                                        std::vector<SceneObject*>{&hem, &crown});
}

IrisWipeBlendShape& AddIrisWipe(SceneObject& rig) {
  SceneObject& mask = AddIrisMask(rig);
  UiRect* gap = &AddFoliage(mask, "Gap", {}, "wipes/iris").Box();
  auto& iris = mask.Parent()->Add<IrisWipeBlendShape>({}, mask);
  iris.EventWeightChanged.Subscribe(
      mask, [gap](float weight) { gap->SetSize(Vec2(OPEN_IRIS_SIZE * weight / 100)); });
  AddBlades(mask, iris);
  AddThicket(*mask.Parent(), iris, IRIS_CENTRE);
  return iris;
}

IrisWipeBlendShape& AddScaledIrisWipe(SceneObject& scene) {
  SceneObject& mask = AddIrisMask(scene);
  UiImage& gap = AddFoliage(mask, "Gap", {.size = Vec2(OPEN_IRIS_SIZE)}, "wipes/iris");
  auto& iris = mask.Parent()->Add<ScreenIrisWipe>({}, mask, gap.Object());
  AddBlades(mask, iris);
  return iris;
}

}  // namespace perch
