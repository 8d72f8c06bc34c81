#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/owner.h"

namespace perch {

// Calls its subscribers in the order in which they came. A subscription ends with its owner. While
// the event is being raised, anyone may subscribe (from the next time on), unsubscribe, or destroy
// a subscriber or the event itself.
template <class... Args>
class Event {
public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Subscribe(const Owner& owner, std::function<void(Args...)> callback) {
    // The list is replaced, never changed, so a Raise in progress keeps the one it began with.
    auto list = std::make_shared<List>();
    if (_list) {
      for (const auto& entry : *_list) {
        if (!entry->Life.expired()) list->push_back(entry);
      }
    }
    list->push_back(std::make_shared<Entry>(Entry{&owner, owner.Life(), std::move(callback)}));
    _list = std::move(list);
  }

  // Subscribe(*this, &Egg::OnTouched)
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Subscribe(T& owner, Method method) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // Ends every subscription of that owner.
  void Unsubscribe(const Owner& owner) {
    if (!_list) return;
    for (const auto& entry : *_list) {
      if (entry->Subscriber == &owner) entry->Life.reset();
    }
  }

  void Clear() {
    if (!_list) return;
    for (const auto& entry : *_list) entry->Life.reset();
    _list.reset();
  }

  void Raise(Args... args) const {
    const auto list = _list;
    if (!list) return;
    for (const auto& entry : *list) {
      if (!entry->Life.expired()) entry->Callback(args...);
    }
  }

private:
  struct Entry {
    const Owner* Subscriber;
    std::weak_ptr<void> Life;
    std::function<void(Args...)> Callback;
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  std::shared_ptr<const List> _list;
};

}  // namespace perch
