#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace perch {

class Camera;
class Collider;
class TapSway;

// Casts every touch into the scene, and keeps each finger on at most one swaying leaf. A scene with
// such leaves has one of these.
class LeavesTapper : public Component {
public:
  explicit LeavesTapper(std::vector<Ref<TapSway>> leaves = {}) : _leaves(std::move(leaves)) {}

  // For a leaf that is made later than the scene.
  void AddLeaf(TapSway& leaf);

private:
  void Awake() override;
  void LateUpdate() override;
  void CastHit(Vec2 screenPoint, int finger);
  void RemoveRegistered(int finger);

  std::vector<Ref<TapSway>> _leaves;
  Ref<Camera> _camera;
  std::map<const Collider*, Ref<TapSway>> _leavesLookup;
  std::map<int, Ref<TapSway>> _registeredHits;
};

}  // namespace perch
