/*
 * Moves the running tweens on by one step and turns their elapsed time into eased progress. Step
 * adds to a tween's Elapsed and calls Seek, which finds the loop and the progress within it; Show
 * then applies the eased value and seeks the children of a sequence. Callbacks run in the midst of
 * this, so Alive is tested again after them. Tweens that have ended leave the list only after the
 * whole pass.
 */
#include "engine/tween/tween_runner.h"

#include <utility>

#include "engine/log.h"
#include "engine/time.h"

namespace perch {
namespace {

// Keeps a tween of a whole number of steps from taking one more through rounding.
constexpr double SLACK = 1e-5;

}  // namespace

bool TweenState::Alive() const {
  // An empty weak pointer counts as expired, so the optional tells a tween with no target to watch
  // from one whose target is gone.
  return !Killed && !Completed && !MakerLife.expired() && !(TargetLife && TargetLife->expired());
}

void TweenState::Seek(double seconds) {
  // Any callback may kill this tween, or end its owner.
  if (!Alive() || seconds + SLACK < Delay) return;
  // Set before the callbacks run, so that one of them calling Complete does not begin the tween
  // twice. Rewind leaves it set, so later loops do not begin again.
  if (!std::exchange(Started, true)) {
    if (Begin) Begin();
    if (OnStart) OnStart();
  }

  const bool over = Duration <= 0 || (Loops >= 0 && seconds + SLACK >= TotalSeconds());
  // With a delay of 1, a duration of 2 and 3 loops, 6 seconds give 2.5 cycles: loop 2, progress
  // 0.5. At 7 seconds the tween is over and shows loop 2 at progress 1, rather than loop 3 at 0. A
  // duration of 0 is over at once and so is not divided by.
  const double cycles = over ? std::max(Loops, 1) : std::max(seconds - Delay, 0.0) / Duration;
  const int64_t cycle = static_cast<int64_t>(cycles) - (over ? 1 : 0);
  if (std::exchange(Cycle, cycle) != cycle && !Children.empty()) {
    // Before a sequence starts its next loop, its children are taken to their ends, so that
    // callbacks near the end of the last loop are not skipped.
    Show(1);
    Rewind();
  }
  const auto progress = static_cast<float>(cycles - static_cast<double>(cycle));
  const bool backwards = Looping == LoopType::Yoyo && cycle % 2 == 1 && Children.empty();
  Show(backwards ? 1 - progress : progress);
  if (Alive() && OnUpdate) OnUpdate();

  if (!over || !Alive()) return;
  // Set before the callback, so that a call to Complete from inside it does nothing.
  Completed = true;
  if (OnComplete) OnComplete();
  if (Completion) Completion->Resolve();
}

void TweenState::Show(float progress) {
  const float eased =
      EaseCurve.Keys.empty() ? Evaluate(Easing, progress) : EaseCurve.Evaluate(progress);
  if (Alive() && Apply) Apply(eased);
  for (size_t i = 0; i < Children.size() && Alive(); ++i) {
    // A callback may add children and make the vector move, so this works on a copy that also
    // holds on to the state.
    const Child child = Children[i];
    // At the end a child is sent to its own full time, which rounding might otherwise miss.
    // Halfway through 3 seconds, a child that starts at 1 is sought to 0.5; before its start the
    // time is negative and Seek ignores it.
    child.State->Seek(progress == 1 ? child.State->TotalSeconds() : eased * Duration - child.Start);
  }
}

void TweenState::Rewind() {
  for (const Child& child : Children) {
    child.State->Completed = false;
    child.State->Cycle = 0;
    child.State->Rewind();
  }
}

Tween TweenRunner::Add(const Owner& owner, float seconds, Ease ease, std::function<void()> begin,
                       std::function<void(float)> apply) {
  const auto& state = _tweens.emplace_back(std::make_shared<TweenState>());
  state->Maker = &owner;
  state->MakerLife = owner.Life();
  state->Duration = std::max(seconds, 0.0f);
  state->Easing = ease;
  state->Begin = std::move(begin);
  state->Apply = std::move(apply);
  return Tween(state);
}

void TweenRunner::Step() {
  const float delta = Time::Delta();
  // Tweens that callbacks make on the way have their first turn in the next step.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    // Refers to the state and not to its slot in the vector, so it holds when a callback adds
    // tweens.
    TweenState& tween = *_tweens[i];
    // While game time stands still, even a tween of no length waits, unless it is unscaled.
    if (tween.Nested || (!tween.Unscaled && delta == 0)) continue;
    tween.Elapsed += tween.Unscaled ? Time::STEP : delta;
    try {
      tween.Seek(tween.Elapsed);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
      // An exception ends only the tween that threw it, and the others still get their step.
      tween.Killed = true;
    }
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->Nested || !tween->Alive(); });
}

}  // namespace perch
