/*
 * Settles promise states and runs what waits on them. Continuations and suspended tasks queue in
 * one list, which runs in order of arrival on settling; a continuation added later runs at once.
 * Unhandled rejections go to the Scheduler to be reported.
 */
#include "engine/async/promise.h"

#include <utility>

#include "engine/app.h"
#include "engine/async/scheduler.h"
#include "engine/log.h"

namespace perch {

Event<std::string_view, std::string_view>& EventUnhandledRejection() {
  return App::Current().Get<Scheduler>().EventUnhandledRejection;
}

Promise<> All(std::vector<Promise<>> promises) {
  Promise<> all;
  if (promises.empty()) all.Resolve();
  const Owner& scheduler = App::Current().Get<Scheduler>();
  // A rejected promise never counts down, so this stays above 0 and cannot resolve the result
  // afterwards.
  const auto remaining = std::make_shared<size_t>(promises.size());
  for (const Promise<>& promise : promises) {
    promise
        .Then(scheduler,
              [all, remaining] {
                if (--*remaining == 0) all.Resolve();
              })
        .Catch(scheduler, [all](const std::string& reason) { all.Reject(reason); });
  }
  return all;
}

namespace detail {

// Promise::Resolve has already checked that this is pending and stored the value, which the
// callbacks read.
void PromiseState::Resolve() {
  State = Status::Resolved;
  RunCallbacks();
}

void PromiseState::Reject(std::string reason) {
  if (State != Status::Pending) return;
  State = Status::Rejected;
  Reason = std::move(reason);
  // ReportRejections looks at Handled again, so a Catch added before then still silences this.
  if (!Handled && App::Exists()) App::Current().Get<Scheduler>().WatchRejection(shared_from_this());
  RunCallbacks();
}

void PromiseState::RejectWithCurrentException() {
  try {
    throw;
  } catch (const Rejection& rejection) {
    Reject(rejection.what());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    Reject(error.what());
  }
}

void PromiseState::WhenSettled(std::function<void(PromiseState&)> callback) {
  Handled = true;
  if (State == Status::Pending) {
    _callbacks.push_back(std::move(callback));
    return;
  }
  const auto self = shared_from_this();
  Guarded([&] { callback(*self); });
}

bool PromiseState::Await(Task& task) {
  Handled = true;
  // The frame is gone here, perhaps with this state, so no member may be touched.
  if (!task.Suspend()) return true;
  if (State != Status::Pending) {
    task.Continue();
    return false;
  }
  // The hold keeps the Task, not its frame; Resume does nothing if the task was stopped meanwhile.
  _callbacks.push_back([hold = task.shared_from_this()](PromiseState&) { hold->Resume(); });
  return true;
}

void PromiseState::ThrowIfRejected() const {
  if (State == Status::Rejected) throw Rejection(Reason);
}

void PromiseState::RunCallbacks() {
  // A callback may drop the last promise that shares this state.
  const auto self = shared_from_this();
  for (const auto& callback : std::exchange(_callbacks, {})) Guarded([&] { callback(*self); });
}

}  // namespace detail
}  // namespace perch
