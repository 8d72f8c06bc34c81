// The half of SceneObject that places it in space.

#include "engine/scene/component.h"

namespace perch {

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
  // SetRotation and InverseTransformPoint use the conjugate as the inverse, which holds for unit
  // quaternions alone.
  _localRotation = glm::normalize(rotation);
  MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  MarkMoved();
  return *this;
}

const Mat4& SceneObject::LocalToWorld() const {
  if (_moved) {
    Mat4 local = glm::mat4_cast(_localRotation);
    // Scaling the columns of the rotation applies the scale first, along the object's own axes,
    // then the turn, then the shift.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _moved = false;
  }
  return _localToWorld;
}

Quat SceneObject::Rotation() const {
  if (_turned) {
    // Kept under a flag of its own, since the matrix also holds scale and either may be read
    // without the other.
    _rotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
    _turned = false;
  }
  return _rotation;
}

Vec3 SceneObject::WorldScale() const {
  return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
  return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  return SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  // The parents are undone first, from the root down, then this object's shift, turn and scale, in
  // the reverse of LocalToWorld.
  const Vec3 above = _parent ? _parent->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(_localRotation) * (above - _localPosition);
  // An object scaled to nothing has no inside, and must not turn its children's places into NaN.
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
  }
  return local;
}

// Reading a child's cache refreshes its parents' first, so a flag set here is set below too. With
// only one flag set, the walk must go on, because the children may have refreshed the other.
void SceneObject::MarkMoved() {
  // Whatever lies below a moved object is marked already.
  if (_moved && _turned) return;
  _moved = true;
  _turned = true;
  for (const auto& child : _children) child->MarkMoved();
}

}  // namespace perch
