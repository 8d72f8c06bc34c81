/*
 * Turns a leaf to 0 or 180 degrees, at once or by a tween, and picks its visible face afresh in
 * every LateUpdate.
 */
#include "activities/poetry/book_leaf.h"

#include "engine/render/camera.h"

namespace perch {

void BookLeaf::Lay(bool turned) {
  tween::Kill(*this);
  SetAngle(turned ? 180 : 0);
}

Tween BookLeaf::Swing(bool turned, float seconds) {
  tween::Kill(*this);
  // Starts from the present angle, so a swing that cuts another short goes on without a jump.
  return tween::Value(*this, _angle, turned ? 180 : 0, seconds,
                      [this](float degrees) { SetAngle(degrees); })
      .SetEase(Ease::InOutQuad)
      .SetTarget(*this);
}

void BookLeaf::SetAngle(float degrees) {
  _angle = degrees;
  Object().SetLocalEuler({0, degrees, 0});
}

void BookLeaf::ShowNearFace() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 sight = Object().Position() - camera->Object().Position();
  // A forward axis that points away from the camera means that the front is seen; edge on, the
  // product is 0 and the back is chosen.
  const bool frontShows = glm::dot(Object().Forward(), sight) > 0;
  _front->SetActive(frontShows);
  _back->SetActive(!frontShows);
}

}  // namespace perch
