#pragma once

// The workings of Promise and Routine. Nothing here is for the game to call.

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/async/task.h"

namespace perch::detail {

class PromiseState : public std::enable_shared_from_this<PromiseState> {
public:
  enum class Status { Pending, Resolved, Rejected };

  void Resolve();
  void Reject(std::string reason);
  // To be called from a catch block. Anything but a Rejection is a fault, and is logged as one.
  void RejectWithCurrentException();
  // Runs the callback once this is settled, which may be now.
  void WhenSettled(std::function<void(PromiseState&)> callback);
  // Has the task wait for this to settle. False means that it need not.
  bool Await(Task& task);
  void ThrowIfRejected() const;

  Status State = Status::Pending;
  std::string Reason;
  bool Handled = false;
  // The owner of the coroutine or continuation that settles it, when one does.
  const std::type_info* Sender = nullptr;

private:
  void RunCallbacks();

  std::vector<std::function<void(PromiseState&)>> _callbacks;
};

struct Nothing {};

template <class T>
struct ValueState : PromiseState {
  std::optional<T> Value;
};

// What the coroutine frames of Promise and Routine have in common.
struct Frame {
  ~Frame() { Hold->Finish(); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }

  std::shared_ptr<Task> Hold;
};

// Finds the owner of a coroutine: the object that it is a member of, or else its first parameter.
template <class First, class... Rest>
Owner& OwnerOf(First& first, Rest&...) {
  static_assert(std::is_base_of_v<Owner, First>,
                "A coroutine must be a member of an Owner, or take one as its first parameter.");
  return const_cast<Owner&>(static_cast<const Owner&>(first));
}

}  // namespace perch::detail
