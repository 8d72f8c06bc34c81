/*
 * Runs ray casts over the list of enabled colliders and drives the physics phase. Raycast and
 * RaycastAll share ForEachHit, which filters by layer and reach, and differ in what they keep.
 * Step uses Raycast to find what a finger touches.
 */
#include "engine/physics/physics.h"

#include "engine/app.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace perch {

template <class F>
void Physics::ForEachHit(const Ray& ray, float reach, uint32_t layers, F found) const {
  for (Collider* collider : _colliders) {
    if (!(layers >> collider->Object().Layer() & 1)) continue;
    if (const auto hit = collider->Raycast(ray); hit && hit->Distance <= reach) found(*hit);
  }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float reach, uint32_t layers) {
  std::optional<RaycastHit> nearest;
  App::Current().Get<Physics>().ForEachHit(ray, reach, layers, [&](const RaycastHit& hit) {
    // On a tie the collider enabled first wins.
    if (!nearest || hit.Distance < nearest->Distance) nearest = hit;
  });
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float reach, uint32_t layers) {
  std::vector<RaycastHit> hits;
  App::Current().Get<Physics>().ForEachHit(ray, reach, layers, [&](const RaycastHit& hit) {
    hits.insert(std::ranges::upper_bound(hits, hit.Distance, {}, &RaycastHit::Distance), hit);
  });
  return hits;
}

std::optional<Vec3> Physics::RaycastPlane(const Ray& ray, Vec3 point, Vec3 normal) {
  const float distance = glm::dot(point - ray.Origin, normal) / glm::dot(ray.Direction, normal);
  // A ray parallel to the plane divides by zero, which gives infinity or NaN. A negative distance
  // lies behind the origin.
  if (!std::isfinite(distance) || distance < 0) return {};
  return ray.At(distance);
}

void Physics::Step() {
  // Bodies move first, so that touches are tested against where things are now.
  for (Rigidbody* body : _bodies) body->Advance(Time::Delta());

  for (const Touch& touch : Input::Touches()) {
    const Camera* camera = touch.Phase == TouchPhase::Began ? Camera::Main() : nullptr;
    if (!camera) continue;
    if (const auto hit = Raycast(camera->ScreenPointToRay(touch.Position))) {
      // The cast is over by now, so a handler may enable or disable colliders.
      Guarded([&] { hit->Collider->EventPointerDown.Raise(); });
    }
  }
}

}  // namespace perch
