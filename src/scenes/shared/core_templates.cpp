#include "scenes/shared/core_templates.h"

#include "core/camera/camera_core.h"
#include "core/localisation/localised_text.h"
#include "core/time/time_engine.h"
#include "engine/render/camera.h"
#include "pond/edge_combine.h"
#include "pond/edge_detection.h"
#include "pond/edge_replacement.h"
#include "pond/iris_wipe_blend_shape.h"
#include "scenes/shared/localised_label.h"
#include "scenes/shared/wipes.h"
#include "screens/saving_notice.h"

namespace perch {

void BuildCameraRig(SceneObject& rig) {
  const Camera::Settings lens{.minAspect = 9 / 16.f, .background = WipeColour()};
  auto& main = rig.AddChild("Main Camera");
  main.Tag = "MainCamera";
  auto& camera = main.Add<Camera>(lens);

  // The outlines are drawn first, so that they are ready to be laid over the frame.
  auto& lines = main.AddChild("Lines Camera");
  auto& linesCamera =
      lines.Add<Camera>({.minAspect = lens.minAspect, .depth = -1, .background = Color(0)});
  lines.Add<EdgeReplacement>();
  lines.Add<EdgeDetection>({.edgeColor = Rgb(0x35211c, 0.4f)});
  main.Add<EdgeCombine>(linesCamera);

  // Nothing behind the shut iris is worth the cost of drawing it, nor of outlining it.
  IrisWipeBlendShape& iris = AddIrisWipe(rig);
  iris.EventWeightChanged.Subscribe(camera, [&camera, &linesCamera, seen = camera.CullingMask,
                                             outlined = linesCamera.CullingMask](float weight) {
    camera.CullingMask = weight > 0 ? seen : 0;
    linesCamera.CullingMask = weight > 0 ? outlined : 0;
  });
  rig.Add<CameraCore>(camera, linesCamera, iris);
}

namespace {

// A thin band along the top edge of the window, above where the bird speaks and clear of the
// options below, over every scene and the pause page. Touches pass through it.
void AddSavingNotice(SceneObject& root) {
  constexpr float HEIGHT = 150;
  SceneObject& canvas = ui::AddCanvas(root, "Saving Notice", {.sortingOrder = 300}).Object();
  CanvasGroup& group = ui::AddGroup(
      canvas, "Shown", {.at = {0, -HEIGHT / 2}, .size = {0, HEIGHT}, .anchors = {{0, 1}, {1, 1}}});
  group.SetTouchable(false);
  ui::AddImage(group.Object(), "Band", {.anchors = ui::FILL}, {}, Rgb(0x2e211c, 0.92f));
  const TextLabel& label =
      AddLocalisedLabel(group.Object(), SavingNotice::FAILED_KEY,
                        {.size = {-120, -24}, .anchors = ui::FILL}, {.size = 42}, Rgb(0xfdf3d8));
  canvas.Add<SavingNotice>(SavingNotice::Settings{}, group, *label.Object().Get<LocalisedText>());
}

}  // namespace

void BuildCoreComponents(SceneObject& root) {
  root.Add<TimeEngine>();
  AddSavingNotice(root);
}

}  // namespace perch
