#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/async/event.h"

namespace perch {

// One running game. It owns all state: the scenes, and one object of any type that asks to be kept
// here. The static facades reach theirs through Current(), so a test makes a fresh game with
// `App app;`, and gets null devices until real ones are provided.
class App {
public:
  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The newest App that is still alive.
  static App& Current() {
    assert(current && "This needs an App.");
    return *current;
  }
  static bool Exists() { return current != nullptr; }

  // This game's T, made on first use: by `T::MakeDefault()` if there is one (a device interface
  // returns its null backend there, as a smart pointer), else by the default constructor.
  template <class T>
  T& Get() {
    T* existing = Find<T>();
    return existing ? *existing : Make<T>();
  }

  // This game's T if it has been made, else null.
  template <class T>
  T* Find() const {
    const size_t slot = SlotOf<T>();
    return slot < _slots.size() ? static_cast<T*>(_slots[slot].get()) : nullptr;
  }

  // Installs the object that Get<T> will give. Objects are released in the reverse of the order in
  // which they came, after the scenes.
  template <class T>
  T& Provide(std::shared_ptr<T> object) {
    T& provided = *object;
    Store(SlotOf<T>(), std::move(object));
    return provided;
  }

  // Advances the game by one fixed step, and draws it if asked to.
  void Step(bool draw = false);
  // Steps without drawing for so many seconds of unscaled time.
  void RunFor(float seconds);

  // The game goes into the background or comes back; it does not step in between.
  void SetPaused(bool paused);
  bool Paused() const { return _paused; }
  void SetFocused(bool focused);
  // Asks the main loop to end after this step.
  void Quit() { _quitting = true; }
  bool Quitting() const { return _quitting; }

  Event<bool> EventPause;
  Event<bool> EventFocus;
  Event<> EventQuit;  // Raised as the App ends, while every scene still stands.

private:
  // Out of the way of Get, which the game calls all the time.
  template <class T>
  [[gnu::noinline]] T& Make() {
    if constexpr (requires { T::MakeDefault(); }) {
      return Provide<T>(T::MakeDefault());
    } else {
      return Provide<T>(std::make_shared<T>());
    }
  }
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }
  static size_t NewSlot();
  void Store(size_t slot, std::shared_ptr<void> object);

  static inline App* current = nullptr;

  App* _previous;
  std::vector<std::shared_ptr<void>> _slots;
  std::vector<size_t> _order;
  bool _paused = false;
  bool _focused = true;
  bool _quitting = false;
};

}  // namespace perch
