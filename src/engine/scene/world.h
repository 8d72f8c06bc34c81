#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace perch {

// The loaded scenes and the persistent objects beside them. It knows by name how to build each
// scene and each shared template, and calls the enabled components in the order of their enabling.
class World {
public:
  World();
  ~World();
  static World& Current();

  void RegisterScene(std::string name, Template build);
  void RegisterTemplate(std::string name, Template build);
  bool HasScene(std::string_view name) const { return _sceneBuilders.contains(name); }
  bool HasTemplate(std::string_view name) const { return _templates.contains(name); }
  // Builds a registered template under that parent. Throws for an unknown name.
  SceneObject& Instantiate(std::string_view name, SceneObject& parent);

  // These take effect at the start of the next step, in the order in which they were asked for.
  void LoadScene(std::string name);      // Beside the loaded scenes.
  void LoadOnlyScene(std::string name);  // In place of them all.
  void UnloadScene(std::string name);

  // Builds a scene here and now, beside the loaded ones. With no builder it is empty, and whatever
  // is added to it wakes at once, which suits a test.
  SceneObject& AddScene(std::string name, const Template& build = {});
  SceneObject* FindScene(std::string_view name) const;
  // The root of the objects that survive scene changes.
  SceneObject& Persistent() { return *_roots.front(); }
  // The persistent root first, then the scenes in the order of their loading.
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }

  Event<const std::string&> EventSceneLoaded;
  Event<const std::string&> EventSceneUnloaded;

  // The phases of a step, which App calls.
  void ChangeScenes();
  void Start();
  void Update();
  void LateUpdate();
  void DestroyDoomed();
  void Clear();

private:
  friend class Component;
  friend class SceneObject;

  enum class Change { Load, LoadOnly, Unload };
  using Builders = std::map<std::string, Template, std::less<>>;

  void Enlist(Component& component);
  void Dismiss(Component& component);
  void Doom(Component& component) { _doomedComponents.push_back(component); }
  void Doom(SceneObject& object) { _doomedObjects.push_back(object); }
  void Load(const std::string& name);
  void Unload(const std::string& name);
  void Free(SceneObject& object);
  // The places in _live of the components that override one phase, as far as is known. They are
  // found anew once components have come or _live has closed its gaps.
  struct Phase {
    std::vector<size_t> places;
    bool stale = true;
  };
  template <class F>
  void ForEachStarted(Phase& phase, bool Component::* overrides, F call);

  Builders _sceneBuilders;
  Builders _templates;
  std::vector<std::unique_ptr<SceneObject>> _roots;
  std::vector<std::pair<Change, std::string>> _changes;
  std::vector<Component*> _live;  // With gaps where components were disabled.
  bool _liveChanged = false;
  Phase _updates;
  Phase _lateUpdates;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<Ref<SceneObject>> _doomedObjects;
};

// The first component of that type on an active object of any scene, or null. This walks every
// object whenever anything has changed since the last time, so keep what it finds.
template <class T>
T* Find(bool includeInactive = false) {
  static SceneObject::SearchMemo<T*> memo;
  const World& world = World::Current();
  return memo.Find(&world, includeInactive, [&]() -> T* {
    for (const auto& root : world.Roots()) {
      if (T* found = root->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  });
}

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
  static SceneObject::SearchMemo<std::vector<T*>> memo;
  const World& world = World::Current();
  return memo.Find(&world, includeInactive, [&] {
    std::vector<T*> all;
    for (const auto& root : world.Roots()) {
      for (T* found : root->GetAllInChildren<T>(includeInactive)) all.push_back(found);
    }
    return all;
  });
}

}  // namespace perch
