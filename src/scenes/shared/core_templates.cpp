#include "scenes/shared/core_templates.h"

#include "core/camera/camera_core.h"
#include "core/time/time_engine.h"
#include "engine/render/camera.h"
#include "scenes/shared/wipes.h"

namespace perch {

void BuildCameraRig(SceneObject& rig) {
  const Camera::Settings lens{.minAspect = 9 / 16.f, .background = WipeColour()};
  auto& main = rig.AddChild("Main Camera");
  main.Tag = "MainCamera";
  auto& camera = main.Add<Camera>(lens);
  auto& linesCamera = main.AddChild("Lines Camera").Add<Camera>(lens);
  linesCamera.SetEnabled(false);
  rig.Add<CameraCore>(camera, linesCamera, AddIrisWipe(rig));
}

void BuildCoreComponents(SceneObject& root) { root.Add<TimeEngine>(); }

}  // namespace perch
