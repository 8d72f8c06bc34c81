#pragma once

#include <map>

#include "engine/scene/component.h"

namespace perch {

class Camera;
class Collider;
class TapSway;

// Casts every touch into the scene, and keeps each finger on at most one swaying leaf. A scene with
// such leaves has one of these.
class LeavesTapper : public Component {
public:
  // A leaf answers a finger only once it has been added. Its collider must be on its object.
  void AddLeaf(TapSway& leaf);

private:
  void Awake() override;
  void LateUpdate() override;
  void CastHit(Vec2 screenPoint, int finger);
  void RemoveRegistered(int finger);

  Ref<Camera> _camera;
  std::map<const Collider*, Ref<TapSway>> _leavesLookup;
  std::map<int, Ref<TapSway>> _registeredHits;
};

}  // namespace perch
