#pragma once

#include <cstdint>

#include "engine/async/promise.h"

namespace perch {

// A coroutine that is run for what it does. Calling it starts it: it runs at once up to its first
// wait. It is a member function of an Owner (or takes one first), and ends with that owner, with
// its StopAllRoutines, and when a component's object is deactivated. The value returned is only a
// handle, which can be dropped, kept to stop the routine, or awaited.
class Routine {
public:
  struct promise_type : detail::Returns<void> {
    template <class... Args>
    explicit promise_type(Args&... args) {
      Owner& owner = detail::OwnerOf(args...);
      Hold = std::make_shared<Task>(owner, std::coroutine_handle<promise_type>::from_promise(*this),
                                    true);
      Result._state->Sender = &typeid(owner);
    }
    Routine get_return_object() { return {Hold, Result}; }
    void unhandled_exception() { Result._state->RejectWithCurrentException(); }
  };

  Routine() = default;

  bool Running() const { return _task && _task->Alive(); }
  void Stop() const {
    if (const auto task = _task) task->Stop();
  }
  // Resolves when the routine reaches its end; stays pending if it is stopped.
  Promise<> Completion() const { return _completion ? *_completion : Promise<>::Resolved(); }
  Promise<> operator co_await() const { return Completion(); }

private:
  Routine(std::shared_ptr<Task> task, Promise<> completion)
      : _task(std::move(task)), _completion(std::move(completion)) {}

  std::shared_ptr<Task> _task;
  std::optional<Promise<>> _completion;
};

// What a coroutine can wait for besides promises, routines and tweens. Make one with the functions
// below.
struct [[nodiscard]] Wait {
  int64_t Frame = 0;                // Not before this step,
  double GameTime = 0;              // nor before this game time,
  std::function<bool()> Condition;  // nor until this holds.
  bool AtEndOfFrame = false;

  bool await_ready() const { return false; }
  template <class F>
  bool await_suspend(std::coroutine_handle<F> waiter) {
    return Begin(*waiter.promise().Hold);
  }
  void await_resume() const {}

private:
  bool Begin(Task& task);
};

Wait NextFrame();
Wait Frames(int count);
Wait Seconds(float seconds);                  // Of game time, and at least until the next step.
Wait UnscaledSeconds(float seconds);          // Goes on while game time is stopped.
Wait EndOfFrame();                            // After this step's drawing.
Wait Until(std::function<bool()> condition);  // Does not wait at all if it holds already.

// Calls back after so many seconds of game time.
Routine After(Owner& owner, float seconds, std::function<void()> callback);
// A wait as a promise, for chaining on or handing out.
Promise<> When(Owner& owner, Wait wait);

}  // namespace perch
