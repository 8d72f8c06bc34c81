/*
 * Keeps the root objects and runs the phases of a step over them and their components. Scene
 * requests and doomed things wait in lists until ChangeScenes and DestroyDoomed take them up.
 * Components join _live through Enlist and leave a gap through Dismiss. Start closes the gaps, and
 * both update phases walk remembered places in that list, which therefore go stale whenever it is
 * closed up.
 */
#include "engine/scene/world.h"

#include <stdexcept>
#include <utility>

#include "engine/app.h"

namespace perch {

// The persistent root holds place 0 from here on. FindScene skips that place, and the loops that
// unload scenes stop when one root is left.
World::World() { _roots.emplace_back(new SceneObject("Persistent")); }

World::~World() = default;

World& World::Current() { return App::Current().Get<World>(); }

void World::RegisterScene(std::string name, Template build) {
  _sceneBuilders[std::move(name)] = std::move(build);
}

void World::RegisterTemplate(std::string name, Template build) {
  _templates[std::move(name)] = std::move(build);
}

SceneObject& World::Instantiate(std::string_view name, SceneObject& parent) {
  const auto found = _templates.find(name);
  if (found == _templates.end()) throw std::runtime_error(fmt::format("No template {}", name));
  return parent.Instantiate(found->first, found->second);
}

void World::LoadScene(std::string name) { _changes.emplace_back(Change::Load, std::move(name)); }

void World::LoadOnlyScene(std::string name) {
  _changes.emplace_back(Change::LoadOnly, std::move(name));
}

void World::UnloadScene(std::string name) {
  _changes.emplace_back(Change::Unload, std::move(name));
}

SceneObject& World::AddScene(std::string name, const Template& build) {
  SceneObject& scene = *_roots.emplace_back(new SceneObject(std::move(name)));
  SceneObject::Change();
  // The scene is among the roots before it is built, so FindScene already finds it while the
  // builder runs.
  if (build) scene.Build(build);
  return scene;
}

SceneObject* World::FindScene(std::string_view name) const {
  // Of several scenes with one name, the earliest loaded is found.
  for (size_t i = 1; i < _roots.size(); ++i) {
    if (_roots[i]->Name == name) return _roots[i].get();
  }
  return nullptr;
}

void World::ChangeScenes() {
  // The list is emptied before the work begins, so a request made by a builder or an event handler
  // waits for the next call and cannot disturb this loop.
  for (const auto& [change, name] : std::exchange(_changes, {})) {
    // The name is copied for Unload, because the object that holds it is destroyed before the
    // event is raised with it.
    while (change == Change::LoadOnly && _roots.size() > 1)
      Unload(std::string(_roots.back()->Name));
    if (change == Change::Unload) {
      Unload(name);
    } else {
      Load(name);
    }
  }
}

void World::Load(const std::string& name) {
  const auto found = _sceneBuilders.find(name);
  if (found == _sceneBuilders.end()) return Log::Error("There is no scene {}", name);
  AddScene(name, found->second);
  Guarded([&] { EventSceneLoaded.Raise(name); });
}

void World::Unload(const std::string& name) {
  SceneObject* scene = FindScene(name);
  if (!scene) return Log::Warning("Scene {} is not loaded", name);
  Free(*scene);
  Guarded([&] { EventSceneUnloaded.Raise(name); });
}

void World::Start() {
  if (!_liveChanged) return;
  // The size is read anew on each turn, so a component enlisted by another's Start is started in
  // this same call. An index also survives the growth of the vector, which an iterator would not.
  for (size_t i = 0; i < _live.size(); ++i) {
    Component* component = _live[i];
    if (!component || component->_started || component->_doomed) continue;
    // Set before the call, so that a component that switches itself off and on in its Start, and
    // so turns up again further on, is not started twice.
    component->_started = true;
    Guarded([&] { component->Start(); });
  }
  std::erase(_live, nullptr);
  // Dismiss finds a component by its index, so closing the gaps must renumber: [A, null, B]
  // becomes [A, B], and B goes from 2 to 1.
  for (size_t i = 0; i < _live.size(); ++i) _live[i]->_liveIndex = i;
  _liveChanged = false;
  _updates.stale = _lateUpdates.stale = true;
}

template <class F>
void World::ForEachStarted(Phase& phase, bool Component::* overrides, F call) {
  // Places are kept rather than pointers, so that a component dismissed during the walk is met as
  // null.
  if (phase.stale) {
    phase.places.clear();
    for (size_t i = 0; i < _live.size(); ++i) {
      if (_live[i] && _live[i]->*overrides) phase.places.push_back(i);
    }
    phase.stale = false;
  }
  // A component that is switched off and on again on the way must not have a second turn. It
  // comes back in a new place, which is not among these.
  for (size_t n = 0, count = phase.places.size(); n < count; ++n) {
    Component* component = _live[phase.places[n]];
    // A component enabled after Start has run is passed over here until the next Start.
    if (component && component->*overrides && component->_started && !component->_doomed) {
      Guarded([&] { call(*component); });
    }
  }
}

void World::Update() {
  ForEachStarted(_updates, &Component::_overridesUpdate,
                 [](Component& component) { component.Update(); });
}

void World::LateUpdate() {
  ForEachStarted(_lateUpdates, &Component::_overridesLateUpdate,
                 [](Component& component) { component.LateUpdate(); });
}

void World::DestroyDoomed() {
  // An End may doom more, which lands in the emptied lists, so this repeats until both stay empty.
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
      Component* component = doomed.Get();
      // It may have gone already, together with its object.
      if (!component) continue;
      component->End();
      component->EndLife();
      // Erasing the owner destroys the component, so End and EndLife have to come first.
      std::erase_if(component->Object()._components,
                    [&](const auto& owned) { return owned.get() == component; });
      SceneObject::Change();
    }
    for (const Ref<SceneObject>& doomed : std::exchange(_doomedObjects, {})) {
      if (doomed) Free(*doomed);
    }
  }
}

void World::Clear() {
  // Scenes go from the last to the first, then the persistent root's children likewise. The root
  // itself is only emptied, since the rest of the class counts on it being there.
  _changes.clear();
  while (_roots.size() > 1) Free(*_roots.back());
  while (Persistent().ChildCount() > 0) Free(Persistent().Child(Persistent().ChildCount() - 1));
  Persistent().End();
  Persistent()._children.clear();
  Persistent()._components.clear();
  SceneObject::Change();
}

void World::Free(SceneObject& object) {
  object.End();
  if (object.Parent()) {
    object.Detach();
    SceneObject::Change();
    return;
  }
  const auto place = std::ranges::find(_roots, &object, &std::unique_ptr<SceneObject>::get);
  // Taken out of the list before it is destroyed, so that a destructor that looks through the
  // roots does not meet a half-destroyed scene.
  std::unique_ptr<SceneObject> scene = std::move(*place);
  _roots.erase(place);
  scene.reset();
  SceneObject::Change();
}

void World::Enlist(Component& component) {
  component._liveIndex = _live.size();
  _live.push_back(&component);
  _liveChanged = true;
  _updates.stale = _lateUpdates.stale = true;
}

// Leaves a gap instead of erasing, because Start or an update phase may be walking the list by
// index. The phases skip nulls, so their places need not go stale.
void World::Dismiss(Component& component) {
  _live[component._liveIndex] = nullptr;
  _liveChanged = true;
}

}  // namespace perch
