/*
 * Tests world rays against shapes in their object's own space. Raycast moves the ray there, lets
 * the shape's Intersect find the hit, and brings point and normal back. Enabled colliders are
 * listed in Physics, which runs the casts.
 */
#include "engine/physics/collider.h"

#include <limits>

#include "engine/app.h"
#include "engine/physics/physics.h"

namespace perch {

std::optional<RaycastHit> Collider::Raycast(const Ray& ray) {
  const Mat4& toWorld = Object().LocalToWorld();
  // An object scaled to nothing along an axis has no inverse, so it cannot be hit.
  if (glm::determinant(glm::mat3(toWorld)) == 0) return {};
  const Mat4 toLocal = glm::inverse(toWorld);
  const Ray local{Vec3(toLocal * Vec4(ray.Origin, 1)) - Centre,
                  glm::normalize(Vec3(toLocal * Vec4(ray.Direction, 0)))};
  const auto hit = Intersect(local);
  if (!hit) return {};
  const Vec3 point = Object().TransformPoint(local.At(hit->Distance) + Centre);
  // Multiplying from the left applies the inverse transpose, which keeps the normal upright on a
  // stretched surface. The distance is measured anew, since the local one is in the object's
  // scale.
  return RaycastHit{this, Object(), point, Normalised(hit->Normal * glm::mat3(toLocal)),
                    glm::distance(ray.Origin, point)};
}

Bounds Collider::WorldBounds() const {
  Vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) {
    reach += glm::abs(Vec3(Object().LocalToWorld()[axis])) * HalfSize()[axis];
  }
  return {WorldCentre() - reach, WorldCentre() + reach};
}

void Collider::OnEnable() { App::Current().Get<Physics>()._colliders.push_back(this); }

// Physics holds plain pointers, so a collider must leave the list before it dies.
void Collider::OnDisable() { std::erase(App::Current().Get<Physics>()._colliders, this); }

std::optional<Collider::LocalHit> BoxCollider::Intersect(const Ray& ray) const {
  // The ray is in the box from its last entry between two faces to its first exit.
  LocalHit entry{-1, {}};
  float exit = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = std::abs(Size[axis]) / 2;
    const float speed = ray.Direction[axis];
    if (speed == 0) {
      if (std::abs(ray.Origin[axis]) > half) return {};
      continue;
    }
    // The ray leaves by this face and enters by the opposite one. With half 0.5, origin -3 and
    // speed 1, it enters at 2.5 and leaves at 3.5.
    const float face = std::copysign(half, speed);
    exit = std::min(exit, (face - ray.Origin[axis]) / speed);
    if (const float distance = (-face - ray.Origin[axis]) / speed; distance > entry.Distance) {
      entry = {distance, {}};
      entry.Normal[axis] = -glm::sign(speed);
    }
  }
  // A negative entry means that the box is behind the ray or around its start.
  if (entry.Distance < 0 || entry.Distance > exit) return {};
  return entry;
}

std::optional<Collider::LocalHit> SphereCollider::Intersect(const Ray& ray) const {
  const float nearest = -glm::dot(ray.Origin, ray.Direction);
  const float halfChordSquared = Radius * Radius - glm::dot(ray.At(nearest), ray.At(nearest));
  if (halfChordSquared < 0) return {};
  const float distance = nearest - std::sqrt(halfChordSquared);
  if (distance < 0) return {};
  // With radius 5 and a ray from (3, 0, -10) along z, nearest is 10 and the half chord 4, so the
  // distance is 6. The normal is not of unit length; Raycast sees to that.
  return LocalHit{distance, ray.At(distance)};
}

}  // namespace perch
