/*
 * Builds the main scene's camera as a chain of nested objects, and the trail that follows a
 * finger. Placing, closing in and tilting each have an object of their own, so the movements add
 * up and none overwrites another.
 */
#include "body/gyro_camera_tilt.h"
#include "body/input_follow_clean.h"
#include "core/camera/camera_move.h"
#include "core/camera/camera_parent.h"
#include "engine/render/trail_renderer.h"
#include "scenes/leaf/leaf.h"

namespace perch {
namespace {

void BuildFingerTrail(SceneObject& follower) {
  // The trail pales from an alpha of 0.75 to 0 along its length, so its old end melts away.
  follower.Add<TrailRenderer>({
      .sortingOrder = stage::order::TRAILS,
      .time = 0.45f,
      .minVertexDistance = 0.01f,
      .startWidth = 0.05f,
      .startColor = Rgb(0xfffbe0, 0.75f),
      .endColor = Rgb(0xffd978, 0),
      .softness = 0.6f,
  });
}

}  // namespace

void BuildCamera(Leaf& leaf) {
  leaf.WorldCamera = &leaf.Root.AddChild("World Camera", {0, 0, stage::CAMERA_DISTANCE});
  leaf.WorldCamera->SetLocalEuler(stage::FACING);

  SceneObject& holder = leaf.WorldCamera->AddChild("Camera Holder");
  // It rises as it closes in, so that the dark leaves stay behind the words.
  leaf.CameraHolder = &holder.Add<CameraMove>({.targetPos = {0, 0.16f, 1.1f}});

  SceneObject& anchor = holder.AddChild("Camera Anchor");
  anchor.Add<GyroCameraTilt>(
      {.limits = stage::TILT_LIMITS, .xIntensity = 0.8f, .yIntensity = 0.8f});
  // The view sits on the innermost object, where it takes on both the move and the tilt.
  anchor.Add<CameraParent>({.fov = stage::FIELD_OF_VIEW});

  leaf.Root.AddChild("Finger Trails").Add<InputFollowClean>({.follower = BuildFingerTrail});
}

}  // namespace perch
