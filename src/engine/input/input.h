#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/text_entry.h"
#include "engine/math/math.h"

namespace perch {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen. The mouse is one too, while its left button is down.
struct Touch {
  int FingerId = 0;  // The lowest that was free when the finger came down.
  Vec2 Position;     // In screen pixels, from the bottom left.
  Vec2 DeltaPosition;
  TouchPhase Phase = TouchPhase::Began;
  // Whether it is the mouse, for what should answer a click differently from a tap.
  bool Mouse = false;

  bool Lifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Escape, Return, Backspace, Delete, Space, Tab, Left, Right, Up, Down, Home, End,
  Plus, Minus, Comma, Period,
};
// clang-format on

// One step of typing: a piece of text, or else an editing key (which repeats while it is held).
struct Typed {
  std::string Text;
  std::optional<Key> EditKey;
};

// What the player is doing in this step. A finger is reported as Began for one step and as Ended
// for a later one, however short the tap was.
class Input {
public:
  static const std::vector<Touch>& Touches();
  static const Touch* FindTouch(int fingerId);
  static bool AnyTouchBegan();
  // Where the mouse or the last finger was seen, pressed or not.
  static Vec2 PointerPosition();
  // How far the mouse wheel has turned in this step: a tenth for each notch away from the player.
  static float ScrollDelta();

  // While text is being entered no key is a shortcut: these then say no, and the keys come through
  // Typing() instead. Keys that an input method uses for composing come through neither.
  static bool KeyDown(Key key);  // In this step.
  static bool KeyHeld(Key key);

  static void StartTextEntry(const TextEntry& entry = {});
  static void StopTextEntry();
  static bool TextEntryActive();
  static const std::vector<Typed>& Typing();
  // What the input method is composing, which is not part of the text yet.
  static const std::string& Composition();

  // The gyroscope's rate of turn in radians a second; empty where there is none.
  static std::optional<Vec3> RotationRate();

  // The window reports through these, and so do tests and the playtest. `pointer` is any number
  // that tells one finger from another, and MOUSE is the mouse. Each takes effect in a following
  // step.
  static constexpr int64_t MOUSE = -1;
  static void Press(int64_t pointer, Vec2 position);
  static void Move(int64_t pointer, Vec2 position);
  static void Release(int64_t pointer, Vec2 position);
  static void Scroll(float notches);
  static void CancelAll();
  static void PressKey(Key key, bool repeat = false);
  static void ReleaseKey(Key key);
  static void TypeText(std::string text);
  static void Compose(std::string text);
  static void SetRotationRate(Vec3 rate);

  // The input phase of a step.
  void Step();

private:
  struct Report {
    int64_t Pointer;
    Vec2 Position;
    TouchPhase Phase;
  };
  // False if the report has to wait for a later step.
  bool Apply(const Report& report);

  std::deque<Report> _reports;
  std::vector<Touch> _touches;
  std::vector<int64_t> _pointers;  // Of each touch.
  Vec2 _pointerPosition;
  float _scrollDelta = 0;
  float _scrolled = 0;

  uint64_t _keysHeld = 0;
  uint64_t _keysDown = 0;
  uint64_t _keysPressed = 0;

  bool _textEntry = false;
  std::vector<Typed> _typing;
  std::vector<Typed> _typed;
  std::string _composition;
  std::optional<Vec3> _rotationRate;
};

}  // namespace perch
