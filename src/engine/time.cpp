/*
 * Keeps the game clock in a single Time held by the App, which the static functions read and
 * Advance moves on by one step.
 */
#include "engine/time.h"

#include <algorithm>

#include "engine/app.h"

namespace perch {
namespace {

Time& State() { return App::Current().Get<Time>(); }

}  // namespace

double Time::Precise() { return State()._now; }
int64_t Time::FrameCount() { return State()._frame; }
float Time::Scale() { return State()._scale; }
// A negative scale becomes 0, so game time cannot run backwards.
void Time::SetScale(float scale) { State()._scale = std::max(scale, 0.0f); }

void Time::Advance() {
  ++_frame;
  _now += STEP * _scale;
}

}  // namespace perch
