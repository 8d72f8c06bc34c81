/*
 * Keeps one object per type in numbered slots and drives them through a fixed order of work in
 * each step. Apps nest: a new one becomes current and puts the former one back when it ends.
 */
#include "engine/app.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/time.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/pointer.h"

namespace perch {

App::App() : _previous(std::exchange(current, this)) {}

App::~App() {
  Guarded([&] { EventQuit.Raise(); });
  // Scenes go while the other objects still exist, so components can reach them as they are
  // destroyed.
  Get<World>().Clear();
  Get<TweenRunner>().Clear();
  while (!_order.empty()) {
    // The slot is emptied before the object dies, so Find gives null during its destructor.
    const std::shared_ptr<void> object = std::move(_slots[_order.back()]);
    _order.pop_back();
  }
  current = _previous;
}

void App::Step(bool draw) {
  auto& world = Get<World>();
  auto& scheduler = Get<Scheduler>();

  Get<Time>().Advance();
  world.ChangeScenes();
  Get<Input>().Step();
  Get<Pointer>().Step();
  Get<Physics>().Step();
  world.Start();
  world.Update();
  scheduler.ResumeRoutines();
  Get<TweenRunner>().Step();
  world.LateUpdate();
  Get<AudioSystem>().Step();
  if (draw) Get<RenderSystem>().Draw();
  scheduler.ResumeEndOfFrame();
  world.DestroyDoomed();
  scheduler.ReportRejections();
}

void App::RunFor(float seconds) {
  for (long steps = std::lround(seconds / Time::STEP); steps > 0; --steps) Step();
}

void App::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  Guarded([&] { EventPause.Raise(paused); });
}

void App::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  Guarded([&] { EventFocus.Raise(focused); });
}

size_t App::NewSlot() {
  // Shared by all Apps, so a type has the same slot number in each.
  static size_t count = 0;
  return count++;
}

void App::Store(size_t slot, std::shared_ptr<void> object) {
  if (slot >= _slots.size()) _slots.resize(slot + 1);
  if (!_slots[slot]) _order.push_back(slot);
  // A replacement keeps its predecessor's place in the release order. The old object is let go
  // after the new one is installed.
  _slots[slot].swap(object);
}

}  // namespace perch
