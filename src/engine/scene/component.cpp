/*
 * Drives a component through its callbacks by a set of flags, tested first so that repeated calls
 * do nothing. Wake must come before Refresh, since only an awake component can go live, and End
 * leaves the live state before OnDestroy.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/world.h"

namespace perch {

Component::~Component() { SceneObject::Change(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_object) Refresh();
}

void Component::Destroy() {
  if (!std::exchange(_doomed, true)) World::Current().Doom(*this);
}

void Component::Wake() {
  if (_awake || _ended || !_object->ActiveInHierarchy() || _object->UnderConstruction()) return;
  // Set before the callback, so that Awake cannot be entered twice.
  _awake = true;
  Guarded([&] { Awake(); });
}

void Component::Refresh() {
  SetLive(_awake && !_ended && _enabled && _object->ActiveInHierarchy());
}

void Component::SetLive(bool live) {
  if (std::exchange(_live, live) == live) return;
  if (live) {
    World::Current().Enlist(*this);
    Guarded([&] { OnEnable(); });
  } else {
    World::Current().Dismiss(*this);
    Guarded([&] { OnDisable(); });
  }
}

void Component::End() {
  if (std::exchange(_ended, true)) return;
  SetLive(false);
  if (_awake) Guarded([&] { OnDestroy(); });
}

}  // namespace perch
