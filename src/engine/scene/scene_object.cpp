/*
 * Keeps the tree of objects and components, and turns changes to it into callbacks. Children and
 * components are held by unique pointers, parents by plain back pointers. A change of activity or
 * parent first updates the cached _activeInHierarchy flags down the tree, and only then runs
 * callbacks, over a list of components taken beforehand. Destroy merely marks objects and lists
 * them with the World; End runs the last callbacks and then ends each life.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace perch {

SceneObject::SceneObject(std::string name) : Name(std::move(name)) { Change(); }

SceneObject::~SceneObject() {
  // Its children and components go after this, and each of those counts as a change too.
  Change();
}

SceneObject& SceneObject::SetLayer(int layer) {
  _layer = layer;
  for (const auto& child : _children) child->SetLayer(layer);
  return *this;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
  // The constructor is private, so make_unique could not call it.
  SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
  child._parent = this;
  child._layer = _layer;
  child._activeInHierarchy = _activeInHierarchy;
  child._localPosition = localPosition;
  Change();
  return child;
}

SceneObject& SceneObject::Instantiate(std::string name, const Template& build) {
  SceneObject& child = AddChild(std::move(name));
  child.Build(build);
  return child;
}

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

SceneObject& SceneObject::SetParent(SceneObject& parent, bool keepWorldTransform) {
  if (&parent == _parent) return *this;
  // A top object has no parent whose list could hand it over, and moving an object below itself
  // would close a loop.
  if (!_parent || parent.IsWithin(*this)) {
    throw std::logic_error(fmt::format("{} cannot become a child of {}", Name, parent.Name));
  }
  // Read while the old parent is still in place, since the world transform depends on it.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  parent._children.push_back(Detach());
  _parent = &parent;
  Change();
  MarkMoved();
  if (keepWorldTransform) {
    SetPosition(position).SetRotation(rotation);
    const Vec3 above = parent.WorldScale();
    // A parent flattened to zero on an axis cannot be divided by, so the local scale then stays as
    // it was. Otherwise a world scale of 2 under a parent of 4 becomes 0.5.
    if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
  }
  PropagateActive();
  RefreshComponents();
  return *this;
}

void SceneObject::MakePersistent() { SetParent(World::Current().Persistent()); }

size_t SceneObject::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(size_t index) {
  if (!_parent) return;
  auto self = Detach();
  auto& siblings = _parent->_children;
  // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
  Change();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->Name == name) return child.get();
    if (SceneObject* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::SetActive(bool active) {
  if (std::exchange(_active, active) == active) return *this;
  Change();
  PropagateActive();
  RefreshComponents();
  return *this;
}

void SceneObject::Destroy() {
  if (!_doomed) MarkDoomed();
}

void SceneObject::Destroy(float afterSeconds) {
  After(*this, afterSeconds, [this] { Destroy(); });
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  attached._object = this;
  Change();
  // Wake reads _object, so that is set first. Under construction neither call has any effect, and
  // the component waits for the builder to finish.
  attached.Wake();
  attached.Refresh();
  return attached;
}

void SceneObject::Build(const Template& build) {
  _building = true;
  Guarded([&] { build(*this); });
  // Cleared first, or RefreshComponents would return at once. Inside an outer builder it still
  // does, and the outermost one wakes everything.
  _building = false;
  RefreshComponents();
}

bool SceneObject::UnderConstruction() const {
  return _building || (_parent && _parent->UnderConstruction());
}

std::vector<Component*> SceneObject::AllComponents() const {
  std::vector<Component*> all;
  const auto visit = [&all](const auto& self, const SceneObject& object) -> void {
    for (const auto& component : object._components) all.push_back(component.get());
    for (const auto& child : object._children) self(self, *child);
  };
  visit(visit, *this);
  return all;
}

void SceneObject::PropagateActive() {
  const bool active = _active && (!_parent || _parent->_activeInHierarchy);
  // Besides their own switches, the descendants depend only on this flag, so the walk can end
  // where it is unchanged.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  if (!active) {
    // Disabling a single component does not by itself stop its routines; switching off its object
    // does.
    for (const auto& component : _components) component->StopAllRoutines();
  }
  for (const auto& child : _children) child->PropagateActive();
}

void SceneObject::RefreshComponents() {
  if (UnderConstruction()) return;
  // The callbacks may change the hierarchy, but nothing is freed before the end of the step.
  const std::vector<Component*> components = AllComponents();
  // A component that a callback adds is missing from this list, but Attach wakes it by itself.
  for (Component* component : components) component->Wake();
  for (Component* component : components) component->Refresh();
}

void SceneObject::MarkDoomed() {
  // Each is listed by itself, so none escapes by changing its parent before the end of the step.
  _doomed = true;
  Change();
  World::Current().Doom(*this);
  // Set directly, so that the components are not listed one by one as well; a later Destroy on one
  // of them does nothing.
  for (const auto& component : _components) component->_doomed = true;
  for (const auto& child : _children) child->MarkDoomed();
}

// Needs a parent, and leaves _parent pointing at it. The caller must put the returned object into
// a list again, or it is freed with all below it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  Change();
  return self;
}

void SceneObject::End() {
  // Everything stays reachable until the last OnDestroy has run, and those may add components.
  for (bool ending = true; ending;) {
    ending = false;
    for (Component* component : AllComponents()) {
      // An earlier callback may have moved this component's object out of the tree, and then it is
      // not ended here.
      if (component->_ended || !component->_object->IsWithin(*this)) continue;
      component->End();
      // Asks for another pass, which finds what the callbacks have added. The loop stops after a
      // pass that ends nothing.
      ending = true;
    }
  }
  // Lives end from the bottom up: an object's own components first, then its children, then the
  // object itself.
  const auto expire = [](const auto& self, SceneObject& object) -> void {
    for (const auto& component : object._components) component->EndLife();
    for (const auto& child : object._children) self(self, *child);
    object.EndLife();
  };
  expire(expire, *this);
}

}  // namespace perch
