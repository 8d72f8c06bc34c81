#pragma once

#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/async/event.h"
#include "engine/async/promise_state.h"

namespace perch {

// Thrown by awaiting a rejected promise. Left uncaught, or thrown by hand, it rejects the promise
// of the coroutine or continuation that it is in.
class Rejection : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Raised at the end of a step for each rejection that nothing has awaited, chained on or caught,
// with the class of the owner that it came from ("Promise" for one rejected by hand) and the
// reason.
Event<std::string_view, std::string_view>& EventUnhandledRejection();

template <class T = void>
class Promise;

namespace detail {
template <class T>
struct PromiseFrame;
template <class T>
struct Chained {
  using Type = Promise<T>;
};
template <class T>
struct Chained<Promise<T>> {
  using Type = Promise<T>;
};
}  // namespace detail

// A result that is pending until it is resolved or rejected; only the first of those counts. Copies
// share the result, and a new one is pending.
//
// A member function of an Owner that returns a Promise may be a coroutine: it runs at once up to
// its first wait, `co_return` resolves it, and it ends with its owner, leaving the promise pending.
// As in any coroutine, take parameters by value, since a reference may not outlive the first wait.
template <class T>
class Promise {
  using Stored = std::conditional_t<std::is_void_v<T>, detail::Nothing, T>;
  using State = detail::ValueState<Stored>;
  using Status = detail::PromiseState::Status;

public:
  using promise_type = detail::PromiseFrame<T>;

  template <class... V>
  static Promise Resolved(V&&... value) {
    Promise promise;
    promise.Resolve(std::forward<V>(value)...);
    return promise;
  }
  static Promise Rejected(std::string reason) {
    Promise promise;
    promise.Reject(std::move(reason));
    return promise;
  }

  template <class... V>
  void Resolve(V&&... value) const {
    static_assert(std::is_void_v<T> || sizeof...(V) == 1, "This promise needs a value.");
    if (!Pending()) return;
    _state->Value.emplace(std::forward<V>(value)...);
    _state->Resolve();
  }
  void Reject(std::string reason) const { _state->Reject(std::move(reason)); }

  bool Pending() const { return _state->State == Status::Pending; }
  bool IsResolved() const { return _state->State == Status::Resolved; }
  bool IsRejected() const { return _state->State == Status::Rejected; }
  const Stored& Value() const { return _state->Value.value(); }
  const std::string& Reason() const { return _state->Reason; }

  // Calls back with the value, unless the owner has gone by then. The callback may return nothing,
  // a value or a promise, which settles the promise returned here. A rejection passes through.
  template <class F>
  auto Then(const Owner& owner, F callback) const {
    using Result = decltype(Call(callback, *_state));
    using Next = typename detail::Chained<Result>::Type;
    Next next;
    next._state->Sender = &typeid(owner);
    _state->WhenSettled([life = owner.Life(), callback, next](auto& state) mutable {
      if (life.expired()) return;
      if (state.State == Status::Rejected) return next.Reject(state.Reason);
      try {
        if constexpr (std::is_void_v<Result>) {
          Call(callback, state);
          next.Resolve();
        } else if constexpr (std::is_same_v<Result, Next>) {
          Call(callback, state).Forward(next);
        } else {
          next.Resolve(Call(callback, state));
        }
      } catch (...) {
        next._state->RejectWithCurrentException();
      }
    });
    return next;
  }

  // Calls back with the reason if this is rejected, unless the owner has gone by then.
  void Catch(const Owner& owner, std::function<void(const std::string&)> callback) const {
    _state->WhenSettled([life = owner.Life(), callback](auto& state) {
      if (!life.expired() && state.State == Status::Rejected) callback(state.Reason);
    });
  }

  // Never rejects: `if (!co_await Fly().Succeeded()) ...`. Alone, it says that a rejection is fine.
  Promise<bool> Succeeded() const {
    Promise<bool> outcome;
    _state->WhenSettled(
        [outcome](auto& state) { outcome.Resolve(state.State == Status::Resolved); });
    return outcome;
  }

  // Settles the other promise as this one settles.
  void Forward(Promise other) const {
    _state->WhenSettled([other](auto& state) {
      if (state.State == Status::Rejected) return other.Reject(state.Reason);
      other.Resolve(*static_cast<State&>(state).Value);
    });
  }

  bool operator==(const Promise&) const = default;

  bool await_ready() const { return false; }
  template <class F>
  bool await_suspend(std::coroutine_handle<F> waiter) const {
    return _state->Await(*waiter.promise().Hold);
  }
  T await_resume() const {
    _state->ThrowIfRejected();
    if constexpr (!std::is_void_v<T>) return *_state->Value;
  }

private:
  template <class>
  friend class Promise;
  template <class>
  friend struct detail::PromiseFrame;
  friend class Routine;

  template <class F>
  static auto Call(F& callback, detail::PromiseState& state) {
    if constexpr (std::is_invocable_v<F&>) {
      return callback();
    } else {
      return callback(*static_cast<State&>(state).Value);
    }
  }

  std::shared_ptr<State> _state = std::make_shared<State>();
};

// Resolves when all have, and rejects with the first that does.
Promise<> All(std::vector<Promise<>> promises);

namespace detail {

template <class T>
struct Returns : Frame {
  void return_value(T value) { Result.Resolve(std::move(value)); }
  Promise<T> Result;
};
template <>
struct Returns<void> : Frame {
  void return_void() { Result.Resolve(); }
  Promise<> Result;
};

template <class T>
struct PromiseFrame : Returns<T> {
  template <class... Args>
  explicit PromiseFrame(Args&... args) {
    Owner& owner = OwnerOf(args...);
    this->Hold = std::make_shared<Task>(
        owner, std::coroutine_handle<PromiseFrame>::from_promise(*this), false);
    this->Result._state->Sender = &typeid(owner);
  }
  Promise<T> get_return_object() { return this->Result; }
  void unhandled_exception() { this->Result._state->RejectWithCurrentException(); }
};

}  // namespace detail
}  // namespace perch
