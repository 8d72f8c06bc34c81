/*
 * Gathers what the window reports and turns it into input that holds still for a step. Touch
 * reports wait in a queue, while key presses, typed text and scrolling pile up in fields of their
 * own; Step() publishes them all and empties those fields, so a press or a piece of text is seen
 * for one step. Held keys, the composition and the rotation rate skip this and change as soon as
 * they are reported.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform/window.h"

namespace perch {
namespace {

Input& State() { return App::Current().Get<Input>(); }

// Key has 52 values, so 64 bits have room for them.
uint64_t Bit(Key key) { return uint64_t{1} << static_cast<int>(key); }

// This leans on the order of Key, where the editing keys run from Escape to End with Space among
// them.
bool IsEditKey(Key key) { return key >= Key::Escape && key <= Key::End && key != Key::Space; }

}  // namespace

const std::vector<Touch>& Input::Touches() { return State()._touches; }

const Touch* Input::FindTouch(int fingerId) {
  const auto found = std::ranges::find(Touches(), fingerId, &Touch::FingerId);
  // The pointer leads into the list of touches, so it must not be kept beyond this step.
  return found == Touches().end() ? nullptr : &*found;
}

bool Input::AnyTouchBegan() {
  return std::ranges::count(Touches(), TouchPhase::Began, &Touch::Phase) > 0;
}

Vec2 Input::PointerPosition() { return State()._pointerPosition; }

bool Input::KeyDown(Key key) { return !TextEntryActive() && (State()._keysDown & Bit(key)); }
bool Input::KeyHeld(Key key) { return !TextEntryActive() && (State()._keysHeld & Bit(key)); }

void Input::StartTextEntry(const TextEntry& entry) {
  if (!std::exchange(State()._textEntry, true)) Log::Info("Text entry begins");
  // The window is told even if entry was active already, so that it gets the new settings.
  App::Current().Get<Window>().StartTextEntry(entry);
}

void Input::StopTextEntry() {
  Input& input = State();
  if (!std::exchange(input._textEntry, false)) return;
  input._typed.clear();
  input._composition.clear();
  App::Current().Get<Window>().StopTextEntry();
}

bool Input::TextEntryActive() { return State()._textEntry; }
const std::vector<Typed>& Input::Typing() { return State()._typing; }
const std::string& Input::Composition() { return State()._composition; }
std::optional<Vec3> Input::RotationRate() { return State()._rotationRate; }

float Input::ScrollDelta() { return State()._scrollDelta; }

void Input::Scroll(float notches) { State()._scrolled += notches / 10; }

void Input::Press(int64_t pointer, Vec2 position) {
  State()._reports.push_back({pointer, position, TouchPhase::Began});
}
void Input::Move(int64_t pointer, Vec2 position) {
  State()._reports.push_back({pointer, position, TouchPhase::Moved});
}
void Input::Release(int64_t pointer, Vec2 position) {
  State()._reports.push_back({pointer, position, TouchPhase::Ended});
}

void Input::CancelAll() {
  Input& input = State();
  // Waiting reports are dropped, even a press that has not become a touch yet. The known touches
  // are then cancelled where they were last seen, at the next Step().
  input._reports.clear();
  for (size_t i = 0; i < input._touches.size(); ++i) {
    input._reports.push_back(
        {input._pointers[i], input._touches[i].Position, TouchPhase::Canceled});
  }
  input._keysHeld = 0;
}

void Input::PressKey(Key key, bool repeat) {
  Input& input = State();
  if (input._textEntry) {
    if (IsEditKey(key) && input._composition.empty()) input._typed.push_back({.EditKey = key});
  } else if (!repeat) {
    // A key pressed and released between two steps is still kept here, so KeyDown() sees it though
    // KeyHeld() does not.
    input._keysPressed |= Bit(key);
    input._keysHeld |= Bit(key);
  }
}

void Input::ReleaseKey(Key key) { State()._keysHeld &= ~Bit(key); }

void Input::TypeText(std::string text) {
  Input& input = State();
  input._composition.clear();
  if (input._textEntry) input._typed.push_back({.Text = std::move(text)});
}

void Input::Compose(std::string text) {
  if (TextEntryActive()) State()._composition = std::move(text);
}

void Input::SetRotationRate(Vec3 rate) { State()._rotationRate = rate; }

void Input::Step() {
  // Backwards, so that erasing does not shift the touches still to be visited. The two lists match
  // by index and must be erased together. This comes before the new reports, which add to the
  // cleared movement.
  for (size_t i = _touches.size(); i-- > 0;) {
    if (_touches[i].Lifted()) {
      _touches.erase(_touches.begin() + i);
      _pointers.erase(_pointers.begin() + i);
    } else {
      _touches[i].Phase = TouchPhase::Stationary;
      _touches[i].DeltaPosition = {};
    }
  }
  while (!_reports.empty() && Apply(_reports.front())) _reports.pop_front();

  _scrollDelta = std::exchange(_scrolled, 0);
  _keysDown = std::exchange(_keysPressed, 0);
  _typing.clear();
  _typing.swap(_typed);
}

bool Input::Apply(const Report& report) {
  const size_t index = std::ranges::find(_pointers, report.Pointer) - _pointers.begin();
  // Without a touch, only a press makes one. Other reports just move the pointer, as when the
  // mouse moves with no button down.
  if (index == _touches.size()) {
    if (report.Phase == TouchPhase::Began) {
      // With fingers 0 and 2 down, the new one gets 1.
      int id = 0;
      while (FindTouch(id)) ++id;
      _touches.push_back(
          {.FingerId = id, .Position = report.Position, .Mouse = report.Pointer == MOUSE});
      _pointers.push_back(report.Pointer);
    }
  } else {
    Touch& touch = _touches[index];
    // The refused report holds up the whole queue, which keeps the order between fingers. If a
    // press, a move and a release come together, the first step shows Began, and the next takes
    // both the others and shows Ended.
    if (touch.Phase == TouchPhase::Began || touch.Lifted()) return false;
    // Several moves in a step add up: from x 10 to 15 to 18 gives 8.
    touch.DeltaPosition += report.Position - std::exchange(touch.Position, report.Position);
    if (touch.DeltaPosition != Vec2(0)) touch.Phase = TouchPhase::Moved;
    // This needs Ended and Canceled to stay last in TouchPhase.
    if (report.Phase >= TouchPhase::Ended) touch.Phase = report.Phase;
  }
  _pointerPosition = report.Position;
  return true;
}

}  // namespace perch
