#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/async/promise.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"

namespace perch {

class Curve;
class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// A name shared by tweens that are killed together: a number or a text.
struct TweenId {
  constexpr TweenId(int number) : Value(number) {}
  constexpr TweenId(const char* text) : TweenId(std::string_view(text)) {}
  constexpr TweenId(std::string_view text) : Value(0xcbf29ce484222325) {
    for (const char c : text) Value = (Value ^ static_cast<uint8_t>(c)) * 0x100000001b3;
  }
  bool operator==(const TweenId&) const = default;

  uint64_t Value;
};

// A handle to a running tween, made by the functions in `tween`. The tween reads its starting value
// when it first moves, after any delay. It ends with its owner or its target, but goes on while
// they are merely inactive. Awaiting it waits for completion, so for ever if it is killed.
//
//   co_await tween::Move(*this, fruit, beak, 0.4f).SetEase(Ease::InOutQuad);
class Tween {
public:
  Tween() = default;  // Of no tween; everything done to it is ignored.
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  Tween SetEase(Ease ease) const;  // OutQuad unless set; a sequence is Linear.
  Tween SetEase(const Curve& curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;  // -1 is for ever.
  Tween SetUnscaled(bool unscaled = true) const;  // Goes on while game time is stopped.
  Tween SetId(TweenId id) const;
  // Names what it moves, for tween::Kill. The tween also ends when a target that is an Owner does.
  Tween SetTarget(const Owner& target) const;
  Tween SetTarget(const void* target) const;
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  // For a sequence, which takes over the tweens that it is given. A looping sequence restarts.
  Tween Append(const Tween& tween) const;
  Tween Join(const Tween& tween) const;  // Together with the last one appended.
  Tween Insert(float seconds, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;
  Tween InsertCallback(float seconds, std::function<void()> callback) const;

  bool Active() const;
  void Kill() const;      // Stops it where it is, with no callback.
  void Complete() const;  // Jumps to its end, with the callback.
  Promise<> Completion() const;
  Promise<> operator co_await() const { return Completion(); }

private:
  template <class F>
  Tween Change(F change) const;

  std::shared_ptr<TweenState> _state;
};

namespace tween {

// The tween that all others are made from: `begin` is called once as it starts, then `apply` with
// the eased progress at every step.
Tween Custom(const Owner& owner, float seconds, std::function<void()> begin,
             std::function<void(float)> apply);

// Moves whatever `get` reads and `set` writes: a float, a vector or a colour.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(const Owner& owner, Get get, Set set, std::type_identity_t<T> end, float seconds) {
  const auto start = std::make_shared<T>();
  return Custom(
      owner, seconds, [=] { *start = get(); },
      [=](float t) mutable { set(*start * (1 - t) + end * t); });
}

// Moves a field of the owner.
template <class T>
Tween Field(const Owner& owner, T& field, std::type_identity_t<T> end, float seconds) {
  return To(
             owner, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds)
      .SetTarget(&field);
}

// Calls back with a number that runs between two ends.
Tween Value(const Owner& owner, float from, float to, float seconds,
            std::function<void(float)> set);
Tween Delay(const Owner& owner, float seconds, std::function<void()> callback = {});
Tween Sequence(const Owner& owner);

// These have the object as their target.
Tween Move(const Owner& owner, SceneObject& object, Vec3 to, float seconds);
Tween MoveX(const Owner& owner, SceneObject& object, float to, float seconds);
Tween MoveY(const Owner& owner, SceneObject& object, float to, float seconds);
Tween LocalMove(const Owner& owner, SceneObject& object, Vec3 to, float seconds);
Tween LocalMoveX(const Owner& owner, SceneObject& object, float to, float seconds);
Tween LocalMoveY(const Owner& owner, SceneObject& object, float to, float seconds);
Tween Scale(const Owner& owner, SceneObject& object, Vec3 to, float seconds);
Tween Scale(const Owner& owner, SceneObject& object, float to, float seconds);
// Rotations go the short way round.
Tween Rotate(const Owner& owner, SceneObject& object, Quat to, float seconds);
Tween LocalRotate(const Owner& owner, SceneObject& object, Quat to, float seconds);
Tween Rotate(const Owner& owner, SceneObject& object, Vec3 degrees, float seconds);
Tween LocalRotate(const Owner& owner, SceneObject& object, Vec3 degrees, float seconds);
// From where the object is, through the waypoints on a Catmull-Rom curve.
Tween FollowPath(const Owner& owner, SceneObject& object, std::vector<Vec3> waypoints,
                 float seconds, int resolution = 10);
Tween FollowLocalPath(const Owner& owner, SceneObject& object, std::vector<Vec3> waypoints,
                      float seconds, int resolution = 10);

// A tween inside a sequence is not found by these: name the sequence instead.
void Kill(const Owner& target);
void Kill(const void* target);
void KillId(TweenId id);
void KillOwnedBy(const Owner& owner);
void KillAll();
bool IsTweening(const Owner& target);

}  // namespace tween
}  // namespace perch
