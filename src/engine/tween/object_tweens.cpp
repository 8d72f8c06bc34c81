// The tweens that move scene objects.

#include "engine/math/path.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch::tween {
namespace {

// One of an object's transform values, as its getter and setter.
template <class T>
struct Property {
  // Pointers to member functions let the same helpers serve positions, scales and rotations.
  T (SceneObject::*Get)() const;
  SceneObject& (SceneObject::*Set)(T);
};
constexpr Property<Vec3> POSITION{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vec3> LOCAL_POSITION{&SceneObject::LocalPosition,
                                        &SceneObject::SetLocalPosition};
constexpr Property<Vec3> SCALE{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<Quat> ROTATION{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<Quat> LOCAL_ROTATION{&SceneObject::LocalRotation,
                                        &SceneObject::SetLocalRotation};

// `blend` gives the value from the starting value and the progress.
template <class T, class Blend>
Tween Animate(const Owner& owner, SceneObject& object, Property<T> property, float seconds,
              Blend blend) {
  // Both closures share this value: the first fills it when the tween begins, the second reads it
  // at each step. Plain captures would give each closure a copy of its own. It is read only once,
  // so a looping tween goes back to the same start.
  const auto start = std::make_shared<T>();
  // The object is held by reference. Making it the target lets the tween see that the object is
  // gone and stop before it calls the getter or setter again.
  return Custom(
             owner, seconds, [=, &object] { *start = (object.*property.Get)(); },
             [=, &object](float t) { (object.*property.Set)(blend(*start, t)); })
      .SetTarget(object);
}

Tween Vector(const Owner& owner, SceneObject& object, Property<Vec3> property, Vec3 to,
             float seconds) {
  // The progress may leave the range from 0 to 1, as with Ease::OutBack, and mix then runs past
  // the target: from 0 to 10, a progress of 1.1 gives 11.
  return Animate(owner, object, property, seconds,
                 [to](Vec3 from, float t) { return glm::mix(from, to, t); });
}

// Leaves the other two axes to whatever else moves them.
Tween Axis(const Owner& owner, SceneObject& object, Property<Vec3> property, int axis, float to,
           float seconds) {
  return Animate(owner, object, property, seconds, [=, &object](Vec3 from, float t) {
    // The whole vector is read afresh at each step and only one component replaced, so MoveX and
    // MoveY can run on one object together. From 2 to 6, a progress of 0.5 sets this axis to 4.
    Vec3 value = (object.*property.Get)();
    value[axis] = glm::mix(from[axis], to, t);
    return value;
  });
}

Tween Turn(const Owner& owner, SceneObject& object, Property<Quat> property, Quat to,
           float seconds) {
  // Where the two ends have a negative dot product, glm::slerp flips the sign of one, which makes
  // the turn take the shorter arc: from 350 degrees to 10 it covers 20, not 340.
  return Animate(owner, object, property, seconds,
                 [to](Quat from, float t) { return glm::slerp(from, to, t); });
}

Tween Follow(const Owner& owner, SceneObject& object, Property<Vec3> property,
             std::vector<Vec3> waypoints, float seconds, int resolution) {
  // Shared for the same reason as the start in Animate: begin builds the path and the other
  // closure follows it.
  const auto path = std::make_shared<Path>();
  // Mutable because it uses up its own waypoints, putting the object's present value in front and
  // moving the list into the path. It can therefore run only once, which TweenState::Seek ensures
  // with its Started flag, in looping tweens too.
  const auto begin = [=, &object]() mutable {
    waypoints.insert(waypoints.begin(), (object.*property.Get)());
    *path = Path(std::move(waypoints), resolution);
  };
  return Custom(owner, seconds, begin,
                [=, &object](float t) { (object.*property.Set)(path->At(t)); })
      .SetTarget(object);
}

}  // namespace

Tween Move(const Owner& owner, SceneObject& object, Vec3 to, float seconds) {
  return Vector(owner, object, POSITION, to, seconds);
}
// The axis is an index into Vec3, so 0 is x and 1 is y.
Tween MoveX(const Owner& owner, SceneObject& object, float to, float seconds) {
  return Axis(owner, object, POSITION, 0, to, seconds);
}
Tween MoveY(const Owner& owner, SceneObject& object, float to, float seconds) {
  return Axis(owner, object, POSITION, 1, to, seconds);
}
Tween LocalMove(const Owner& owner, SceneObject& object, Vec3 to, float seconds) {
  return Vector(owner, object, LOCAL_POSITION, to, seconds);
}
Tween LocalMoveX(const Owner& owner, SceneObject& object, float to, float seconds) {
  return Axis(owner, object, LOCAL_POSITION, 0, to, seconds);
}
Tween LocalMoveY(const Owner& owner, SceneObject& object, float to, float seconds) {
  return Axis(owner, object, LOCAL_POSITION, 1, to, seconds);
}
Tween Scale(const Owner& owner, SceneObject& object, Vec3 to, float seconds) {
  return Vector(owner, object, SCALE, to, seconds);
}
// One number fills all three axes: 2 ends at (2, 2, 2), whatever the proportions were at the
// start.
Tween Scale(const Owner& owner, SceneObject& object, float to, float seconds) {
  return Scale(owner, object, Vec3(to), seconds);
}
Tween Rotate(const Owner& owner, SceneObject& object, Quat to, float seconds) {
  return Turn(owner, object, ROTATION, to, seconds);
}
Tween LocalRotate(const Owner& owner, SceneObject& object, Quat to, float seconds) {
  return Turn(owner, object, LOCAL_ROTATION, to, seconds);
}
// The angles become a quaternion first, so whole turns are lost. An unturned object sent to 270
// degrees about one axis turns 90 the other way, and one sent to 360 stays where it is.
Tween Rotate(const Owner& owner, SceneObject& object, Vec3 degrees, float seconds) {
  return Rotate(owner, object, Euler(degrees), seconds);
}
Tween LocalRotate(const Owner& owner, SceneObject& object, Vec3 degrees, float seconds) {
  return LocalRotate(owner, object, Euler(degrees), seconds);
}
Tween FollowPath(const Owner& owner, SceneObject& object, std::vector<Vec3> waypoints,
                 float seconds, int resolution) {
  return Follow(owner, object, POSITION, std::move(waypoints), seconds, resolution);
}
// The waypoints are in the terms of LocalPosition, since the path both starts from that property
// and is written back through it.
Tween FollowLocalPath(const Owner& owner, SceneObject& object, std::vector<Vec3> waypoints,
                      float seconds, int resolution) {
  return Follow(owner, object, LOCAL_POSITION, std::move(waypoints), seconds, resolution);
}

}  // namespace perch::tween
