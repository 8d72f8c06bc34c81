#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace perch {

class Collider;

struct RaycastHit {
  Ref<perch::Collider> Collider;
  Ref<SceneObject> Object;  // The collider's.
  Vec3 Point;
  Vec3 Normal;
  float Distance = 0;
};

// A shape that rays can hit while it is enabled. It moves, turns and scales with its object. A ray
// that starts inside it does not hit it.
class Collider : public Component {
public:
  std::optional<RaycastHit> Raycast(const Ray& ray);
  Vec3 WorldCentre() const { return Object().TransformPoint(Centre); }
  Bounds WorldBounds() const;

  Vec3 Centre;

  // Raised in the physics phase for a finger that comes down on this collider, the nearest under it
  // for the main camera.
  Event<> EventPointerDown;

protected:
  explicit Collider(Vec3 centre) : Centre(centre) {}
  void OnEnable() override;
  void OnDisable() override;

  struct LocalHit {
    float Distance;
    Vec3 Normal;
  };
  // The ray is in the object's space, measured from the centre.
  virtual std::optional<LocalHit> Intersect(const Ray& ray) const = 0;
  virtual Vec3 HalfSize() const = 0;
};

class BoxCollider : public Collider {
public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {}) : Collider(centre), Size(size) {}

  Vec3 Size;

private:
  std::optional<LocalHit> Intersect(const Ray& ray) const override;
  Vec3 HalfSize() const override { return Size / 2.0f; }
};

// An object that is stretched makes this an ellipsoid.
class SphereCollider : public Collider {
public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = {})
      : Collider(centre), Radius(radius) {}

  float Radius;

private:
  std::optional<LocalHit> Intersect(const Ray& ray) const override;
  Vec3 HalfSize() const override { return Vec3(Radius); }
};

}  // namespace perch
