/*
 * Follows the first touch with a ray each frame; the swell remembers whether the button was held
 * the frame before.
 */
#include "screens/widgets/simple_button.h"

#include "core/bird_core.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace perch {

SimpleButton::SimpleButton(Camera& camera, SceneObject& image, float selectedScale)
    : _camera(camera), _swell(image, selectedScale) {}

void SimpleButton::Update() {
  if (Input::Touches().empty()) return _swell.Select(false);
  const Touch& finger = Input::Touches().front();
  const auto hit = Physics::Raycast(_camera->ScreenPointToRay(finger.Position));
  const bool over = hit && hit->Object.Get() == &Object();
  // A finger that has lifted no longer holds the button but can still press it, so the two are
  // kept apart.
  const bool held = over && !finger.Lifted();
  // Must come before Select, while Selected() still tells of the last frame, so that the haptic
  // marks only the arrival.
  if (held && !_swell.Selected()) BirdCore::Haptics().Trigger(HapticKind::SelectionChange);
  _swell.Select(held);
  if (over && finger.Phase == TouchPhase::Ended) EventButtonSelected.Raise();
}

}  // namespace perch
