/*
 * Makes the Waits that coroutines await and hands them to the Scheduler, which resumes each task
 * when its wait is over.
 */
#include "engine/async/routine.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/async/scheduler.h"
#include "engine/time.h"

namespace perch {
namespace {

// Keeps a wait of a whole number of steps from taking one more through rounding.
constexpr float SLACK = 1e-4f;

}  // namespace

bool Wait::Begin(Task& task) {
  // Tested before Suspend, which may free the frame and this Wait with it. A stopped task's
  // condition is not called.
  const bool over = task.Alive() && Condition && Condition();
  if (!task.Suspend()) return true;
  if (over) {
    task.Continue();
    return false;
  }
  App::Current().Get<Scheduler>().Add(task.shared_from_this(), std::move(*this));
  return true;
}

Wait NextFrame() { return Frames(1); }

// Frames(0) still waits for the next step.
Wait Frames(int count) { return {.Frame = Time::FrameCount() + std::max(count, 1)}; }

Wait Seconds(float seconds) {
  return {.Frame = Time::FrameCount() + 1, .GameTime = Time::Precise() + seconds - SLACK};
}

Wait UnscaledSeconds(float seconds) {
  return Frames(static_cast<int>(std::ceil((seconds - SLACK) / Time::STEP)));
}

Wait EndOfFrame() { return {.AtEndOfFrame = true}; }

Wait Until(std::function<bool()> condition) {
  return {.Frame = Time::FrameCount() + 1, .Condition = std::move(condition)};
}

// The body ignores the Owner, but OwnerOf picks it from the parameters to tie the coroutine's life
// to it.
Routine After(Owner&, float seconds, std::function<void()> callback) {
  co_await Seconds(seconds);
  callback();
}

Promise<> When(Owner&, Wait wait) { co_await wait; }

}  // namespace perch
