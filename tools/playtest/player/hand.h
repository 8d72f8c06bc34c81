#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace perch::playtest {

// Thrown when the player can find nothing more to do, and the game has not come to rest.
class Stuck : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// All that a player can do to the current game: wait, touch and press keys. Every call steps the
// game for as long as it takes. Points are in screen pixels.
class Hand {
public:
  void Step();
  void Wait(float seconds);
  // False if the condition does not hold within so many seconds.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);

  void Press(Vec2 point, int finger = 0);
  void Slide(Vec2 to, float seconds, int finger = 0);
  // Moves the finger along a path, which is asked for points from 0 to 1.
  void Trace(const std::function<Vec2(float)>& path, float seconds, int finger = 0);
  void Lift(int finger = 0);
  void Tap(Vec2 point);
  // False if no such control would answer a touch now.
  bool Tap(std::string_view controlName);
  void Type(const std::string& text);
  void PressKey(Key key);

  // Where a point of the world shows.
  static Vec2 OnScreen(Vec3 world);
  // Where to touch an interface element, if it would answer.
  static std::optional<Vec2> Reach(const SceneObject& control);
  static std::optional<Vec2> Reach(std::string_view controlName);

  // The next step is drawn if this is set.
  bool DrawNext = false;
  Event<> EventStepped;

private:
  Vec2 _fingers[5];
};

}  // namespace perch::playtest
