#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace perch {

class Rigidbody;

// Ray casts against the enabled colliders, and the stepping of rigid bodies. Nothing collides.
class Physics {
public:
  static constexpr float FAR = std::numeric_limits<float>::max();
  static constexpr uint32_t ALL_LAYERS = ~0u;
  static constexpr float GRAVITY = -9.81f;

  // Bit n of the mask stands for layer n.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float reach = FAR,
                                           uint32_t layers = ALL_LAYERS);
  // Nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float reach = FAR,
                                            uint32_t layers = ALL_LAYERS);
  // Where the ray meets the plane through `point`, if it does.
  static std::optional<Vec3> RaycastPlane(const Ray& ray, Vec3 point, Vec3 normal);

  // The physics phase of a step.
  void Step();

private:
  friend class Collider;
  friend class Rigidbody;

  template <class F>
  void ForEachHit(const Ray& ray, float reach, uint32_t layers, F found) const;

  std::vector<Collider*> _colliders;
  std::vector<Rigidbody*> _bodies;
};

}  // namespace perch
