/*
 * Turns a player's gestures into input events and steps the game after them, so that each is
 * noticed before the next. The last point of each finger is remembered, and Slide and Lift carry
 * on from there.
 */
#include "playtest/player/hand.h"

#include <utility>

#include "engine/app.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui_rect.h"

namespace perch::playtest {
namespace {

// At least one step, so even a gesture of no length is seen by the game.
int StepsIn(float seconds) { return std::max<int>(std::lround(seconds / Time::STEP), 1); }

}  // namespace

void Hand::Step() {
  App::Current().Step(std::exchange(DrawNext, false));
  EventStepped.Raise();
}

void Hand::Wait(float seconds) {
  for (int step = StepsIn(seconds); step > 0; --step) Step();
}

// The condition is asked once more after the loop, so one that acts, such as the one in GoBack,
// must bear being called again after it has held.
bool Hand::WaitUntil(const std::function<bool()>& condition, float seconds) {
  constexpr float GLANCE = 0.1f;
  for (; seconds > 0 && !condition(); seconds -= GLANCE) Wait(GLANCE);
  return condition();
}

void Hand::Press(Vec2 point, int finger) {
  Input::Press(finger, _fingers[finger] = point);
  Step();
}

void Hand::Slide(Vec2 to, float seconds, int finger) {
  Trace([from = _fingers[finger], to](float t) { return Lerp(from, to, t); }, seconds, finger);
}

void Hand::Trace(const std::function<Vec2(float)>& path, float seconds, int finger) {
  for (int step = 1, steps = StepsIn(seconds); step <= steps; ++step) {
    Input::Move(finger, _fingers[finger] = path(static_cast<float>(step) / steps));
    Step();
  }
}

void Hand::Lift(int finger) {
  Input::Release(finger, _fingers[finger]);
  Step();
}

void Hand::Tap(Vec2 point) {
  Press(point);
  Wait(0.08f);
  Lift();
}

bool Hand::Tap(std::string_view controlName) {
  const auto point = Reach(controlName);
  if (point) Tap(*point);
  return point.has_value();
}

void Hand::Type(const std::string& text) {
  Input::TypeText(text);
  Wait(0.3f);
}

// Released only after the step, so the game sees the key held for one.
void Hand::PressKey(Key key) {
  Input::PressKey(key);
  Step();
  Input::ReleaseKey(key);
}

Vec2 Hand::OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }

// The centre must be on the screen and the topmost target there must be this very control, so a
// covered button does not count.
std::optional<Vec2> Hand::Reach(const SceneObject& control) {
  const Vec2 point = control.Get<UiRect>()->ScreenRect().Centre();
  if (!Rect{{}, Screen::Size()}.Contains(point)) return {};
  const PointerTarget* target = Pointer::TargetAt(point);
  if (!target || &target->Object() != &control) return {};
  return point;
}

// Several controls may share a name, so the search goes on past those that cannot be reached.
std::optional<Vec2> Hand::Reach(std::string_view controlName) {
  for (const PointerTarget* target : FindAll<PointerTarget>()) {
    if (target->Object().Name != controlName) continue;
    if (const auto point = Reach(target->Object())) return point;
  }
  return {};
}

}  // namespace perch::playtest
