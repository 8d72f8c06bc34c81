/*
 * Changes and combines tweens through handles that share a TweenState, and makes new ones by
 * adding them to the App's TweenRunner. A setter writes to the shared state and returns a copy of
 * the handle, so calls can be chained. A tween put into a sequence is marked Nested; the runner
 * then lets go of it, and the sequence holds and drives it instead. Killing only sets a flag, and
 * the runner drops the tween at the end of a step.
 */
#include "engine/tween/tween.h"

#include "engine/app.h"
#include "engine/tween/tween_runner.h"

namespace perch {

template <class F>
Tween Tween::Change(F change) const {
  if (_state) change(*_state);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return Change([&](TweenState& s) { s.Easing = ease; });
}
// A curve that has keys takes the place of the Ease, which TweenState::Show uses only when there
// are none.
Tween Tween::SetEase(const Curve& curve) const {
  return Change([&](TweenState& s) { s.EaseCurve = curve; });
}
Tween Tween::SetDelay(float seconds) const {
  return Change([&](TweenState& s) { s.Delay = seconds; });
}
Tween Tween::SetLoops(int count, LoopType type) const {
  return Change([&](TweenState& s) {
    s.Loops = count;
    s.Looping = type;
  });
}
Tween Tween::SetUnscaled(bool unscaled) const {
  return Change([&](TweenState& s) { s.Unscaled = unscaled; });
}
Tween Tween::SetId(TweenId id) const {
  return Change([&](TweenState& s) { s.Id = id; });
}
Tween Tween::SetTarget(const Owner& target) const {
  // The address is what tween::Kill and IsTweening compare, and the life is what Alive watches.
  // The overload for a plain pointer stores only the address, so it cannot tell when the target is
  // gone.
  return SetTarget(&target).Change([&](TweenState& s) { s.TargetLife = target.Life(); });
}
Tween Tween::SetTarget(const void* target) const {
  return Change([&](TweenState& s) { s.Target = target; });
}
Tween Tween::OnStart(std::function<void()> callback) const {
  return Change([&](TweenState& s) { s.OnStart = std::move(callback); });
}
Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Change([&](TweenState& s) { s.OnUpdate = std::move(callback); });
}
Tween Tween::OnComplete(std::function<void()> callback) const {
  return Change([&](TweenState& s) { s.OnComplete = std::move(callback); });
}

// The old end becomes the start that Join uses. Append 1 second, append 2, then join 3: the tweens
// start at 0, 1 and 1, and the sequence lasts 4 seconds.
Tween Tween::Append(const Tween& tween) const {
  return Change([](TweenState& s) { s.LastAppendStart = s.Duration; }).Join(tween);
}
Tween Tween::Join(const Tween& tween) const {
  return Insert(_state ? _state->LastAppendStart : 0, tween);
}
Tween Tween::Insert(float seconds, const Tween& tween) const {
  if (!tween._state) return *this;
  return Change([&](TweenState& s) {
    // The child's length is read here, once, so its delay, loops and own children must be set
    // before it is added.
    tween._state->Nested = true;
    // Children stay sorted by start, and upper_bound puts a new one after those with an equal
    // start, so they run in the order in which they were added.
    s.Children.insert(std::ranges::upper_bound(s.Children, seconds, {}, &TweenState::Child::Start),
                      {seconds, tween._state});
    s.Duration = std::max(s.Duration, seconds + tween._state->TotalSeconds());
  });
}
Tween Tween::AppendInterval(float seconds) const {
  return Change([&](TweenState& s) {
    // A Join after the interval starts along with the interval, not with the tween before it.
    s.LastAppendStart = s.Duration;
    s.Duration += seconds;
  });
}
Tween Tween::AppendCallback(std::function<void()> callback) const {
  // A callback is a tween of no length that completes as soon as it is reached. Active comes first
  // because Maker is dereferenced, so the sequence's owner must still exist.
  return Active() ? Append(tween::Delay(*_state->Maker, 0, std::move(callback))) : *this;
}
Tween Tween::InsertCallback(float seconds, std::function<void()> callback) const {
  return Active() ? Insert(seconds, tween::Delay(*_state->Maker, 0, std::move(callback))) : *this;
}

bool Tween::Active() const { return _state && _state->Alive(); }

void Tween::Kill() const {
  if (_state) _state->Killed = true;
}

void Tween::Complete() const {
  // The callback may replace this handle.
  const auto state = _state;
  if (!state) return;
  // An endless tween has no end to jump to, so it is first cut down to a single loop.
  state->Loops = std::max(state->Loops, 1);
  state->Seek(state->TotalSeconds());
}

Promise<> Tween::Completion() const {
  if (!_state || _state->Completed) return Promise<>::Resolved();
  // The promise is made when first asked for, and later callers share it.
  if (!_state->Completion) _state->Completion.emplace();
  return *_state->Completion;
}

namespace tween {
namespace {

TweenRunner& Runner() { return App::Current().Get<TweenRunner>(); }

template <class F>
void KillIf(F matches) {
  // Only marks the tweens. A callback may call this while TweenRunner::Step is walking the same
  // list, so nothing can be erased here.
  for (const auto& tween : Runner().Tweens()) {
    if (!tween->Nested && matches(*tween)) tween->Killed = true;
  }
}

}  // namespace

Tween Custom(const Owner& owner, float seconds, std::function<void()> begin,
             std::function<void(float)> apply) {
  return Runner().Add(owner, seconds, Ease::OutQuad, std::move(begin), std::move(apply));
}

Tween Value(const Owner& owner, float from, float to, float seconds,
            std::function<void(float)> set) {
  return Custom(owner, seconds, {}, [=](float t) { set(glm::mix(from, to, t)); });
}

Tween Delay(const Owner& owner, float seconds, std::function<void()> callback) {
  return Custom(owner, seconds, {}, {}).OnComplete(std::move(callback));
}

// It has no length until tweens are added. The Linear ease makes its children run at an even pace,
// since their time is taken from the eased progress.
Tween Sequence(const Owner& owner) { return Runner().Add(owner, 0, Ease::Linear, {}, {}); }

void Kill(const Owner& target) { Kill(&target); }

void Kill(const void* target) {
  // A tween without a target holds null, so a null argument would otherwise match all of those.
  if (target) KillIf([&](const TweenState& tween) { return tween.Target == target; });
}

void KillId(TweenId id) {
  KillIf([&](const TweenState& tween) { return tween.Id == id; });
}

void KillOwnedBy(const Owner& owner) {
  KillIf([&](const TweenState& tween) { return tween.Maker == &owner; });
}

void KillAll() {
  KillIf([](const TweenState&) { return true; });
}

bool IsTweening(const Owner& target) {
  // Alive is needed because tweens that are killed or completed stay in the list until the step
  // ends.
  return std::ranges::any_of(Runner().Tweens(), [&](const auto& tween) {
    return tween->Target == &target && tween->Alive();
  });
}

}  // namespace tween
}  // namespace perch
