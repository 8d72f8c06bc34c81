#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace perch {

// The base of every listener interface. It lets a list notice that a listener is gone.
class Listener {
public:
  Listener() = default;
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  virtual ~Listener() = default;

private:
  template <class>
  friend class ListenerList;

  std::shared_ptr<bool> _alive = std::make_shared<bool>();
};

// Listeners in the order they subscribed. Any of them may unsubscribe or be destroyed at any time,
// also in the middle of a broadcast; one that subscribes during a broadcast hears the next.
template <class T>
class ListenerList {
public:
  void Add(T& listener) {
    std::erase_if(_entries, [](const auto& entry) { return entry->alive.expired(); });
    _entries.push_back(std::make_shared<Entry>(Entry{&listener, listener._alive}));
  }

  void Remove(T& listener) {
    const auto found = std::ranges::find_if(_entries, [&](const auto& entry) {
      return !entry->alive.expired() && entry->listener == &listener;
    });
    if (found != _entries.end()) (*found)->alive.reset();
  }

  void Clear() {
    for (const auto& entry : _entries) entry->alive.reset();
    _entries.clear();
  }

  template <class... Parameters, class... Arguments>
  void Broadcast(void (T::*method)(Parameters...), const Arguments&... arguments) const {
    for (const auto& entry : std::vector(_entries)) {
      if (!entry->alive.expired()) (entry->listener->*method)(arguments...);
    }
  }

private:
  struct Entry {
    T* listener;
    std::weak_ptr<bool> alive;
  };

  std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace perch
