/*
 * Turns a two-finger gesture into camera movement, and lets the chain go on for any other number
 * of touches or another kind of input handler. While two fingers are down it stops the chain, so
 * that the filters after it do not draw.
 */
#include "activities/drawing/pigmora/filters/make.h"
#include "activities/drawing/pigmora/screen_camera_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace perch::pigmora::filters {

Filter CameraControllFilter(float screenMagnitudeToCameraStepRatio) {
  return Make([=](BrushContext& context) {
    auto* controller = dynamic_cast<ScreenCameraController*>(context.SourceInputHandler.Get());
    const auto& touches = Input::Touches();
    if (!controller || touches.size() != 2) return true;
    // Both fingers' lines pass through here in every step, and the camera must move only once.
    if (!context.IsFinalAcrossAllTouches()) return false;

    Camera& camera = controller->GetCamera();
    const Touch &one = touches[0], &two = touches[1];
    const Vec2 drag = (one.DeltaPosition + two.DeltaPosition) / 2.0f;
    // Subtracting the world point of the screen's origin cancels the camera's own position and
    // leaves the drag alone.
    const Vec3 pan = camera.ScreenToWorldPoint({drag, 0}) - camera.ScreenToWorldPoint({0, 0, 0});
    camera.Object().SetPosition(camera.Object().Position() - pan);

    const Vec2 apart = one.Position - two.Position;
    // Taking back both deltas gives the earlier distance. Fingers now 200 apart that were 180
    // apart give 20, which at a ratio of 0.5 lowers the orthographic size by 10.
    const float spread =
        glm::length(apart) - glm::length(apart - one.DeltaPosition + two.DeltaPosition);
    controller->CameraSize.SetCameraNewOrthoSize(camera.OrthographicSize -
                                                 spread * screenMagnitudeToCameraStepRatio);
    controller->CameraSize.CheckBounds();
    return false;
  });
}

}  // namespace perch::pigmora::filters
