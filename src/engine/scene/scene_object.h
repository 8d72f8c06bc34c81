#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/async/owner.h"
#include "engine/async/ref.h"
#include "engine/math/math.h"

namespace perch {

class Component;
class SceneObject;

// Builds a scene or a reusable object: it is given an empty object, and adds what belongs there.
using Template = std::function<void(SceneObject&)>;

// A node of a scene: a name and a transform, with the children and components that it owns. A scene
// is simply the object at the top. Setters return the object, so that a builder can chain them.
class SceneObject final : public Owner {
public:
  ~SceneObject() override;

  std::string Name;
  std::string Tag;

  // From 0 to 31; cameras and ray casts pick layers by mask. A new child takes its parent's.
  int Layer() const { return _layer; }
  SceneObject& SetLayer(int layer);  // For its descendants too.

  // Hierarchy.
  SceneObject& AddChild(std::string name, Vec3 localPosition = {});
  // Adds a child and builds it. Its components wake together, once it is whole.
  SceneObject& Instantiate(std::string name, const Template& build);
  SceneObject* Parent() const { return _parent; }
  SceneObject& Root();
  SceneObject& SetParent(SceneObject& parent, bool keepWorldTransform = true);
  // Moves the object out of its scene, so that it survives scene changes.
  void MakePersistent();
  size_t ChildCount() const { return _children.size(); }
  SceneObject& Child(size_t index) const { return *_children.at(index); }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);  // Beyond the end means last.
  // The first descendant of that name, depth first, or null.
  SceneObject* FindChild(std::string_view name) const;
  bool IsWithin(const SceneObject& ancestor) const;  // Or is that object itself.

  bool Active() const { return _active; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  SceneObject& SetActive(bool active);

  // Destroys the object and all below it at the end of the step, or of a later one.
  void Destroy();
  void Destroy(float afterSeconds);
  bool Doomed() const { return _doomed; }

  // Components. Outside a scene's or template's builder, a new one wakes at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Lets the settings be given in braces: Add<Egg>({.moveSpeed = 1.4f}, audio).
  template <class T, class... Args>
  T& Add(typename T::Settings&& settings, Args&&... args) {
    return static_cast<T&>(
        Attach(std::make_unique<T>(std::move(settings), std::forward<Args>(args)...)));
  }

  // These give null when there is none. T may be any class that a component derives from.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* found = Cast<T>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParent<T>();
  }
  // Looks at this object first, then at its descendants, passing over doomed ones.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    static SearchMemo<T*> memo;
    return memo.Find(this, includeInactive, [&] { return Search<T>(includeInactive); });
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    static SearchMemo<std::vector<T*>> memo;
    return memo.Find(this, includeInactive, [&] {
      std::vector<T*> found;
      Collect(found, includeInactive);
      return found;
    });
  }

  // Counts the changes to any hierarchy that can alter what a search finds: objects and components
  // that come and go or move, and objects that are switched on or off or doomed. It never repeats.
  static uint64_t Changes() { return _changes; }

  // The last answer to one search, kept until the hierarchy changes. The players and the game look
  // for the same few things every step, in hierarchies that seldom change.
  template <class Found>
  class SearchMemo {
  public:
    template <class F>
    const Found& Find(const void* from, bool includeInactive, F search) {
      if (_changes != SceneObject::Changes() || _from != from ||
          _includeInactive != includeInactive) {
        _found = search();
        _from = from;
        _includeInactive = includeInactive;
        _changes = SceneObject::Changes();
      }
      return _found;
    }

  private:
    Found _found{};
    const void* _from = nullptr;
    uint64_t _changes = ~uint64_t{0};
    bool _includeInactive = false;
  };

  // The transform, relative to the parent.
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEuler() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  SceneObject& SetLocalPosition(Vec3 position);
  SceneObject& SetLocalRotation(Quat rotation);
  SceneObject& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
  SceneObject& SetLocalScale(Vec3 scale);
  SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  // The transform in the world.
  const Mat4& LocalToWorld() const;
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;  // Exact as long as no ancestor is both turned and stretched.
  SceneObject& SetPosition(Vec3 position);
  SceneObject& SetRotation(Quat rotation);
  SceneObject& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;

private:
  friend class Component;
  friend class World;

  explicit SceneObject(std::string name);

  template <class T>
  T* Search(bool includeInactive) const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i) {
      if (_children[i]->Searchable(includeInactive)) {
        found = _children[i]->Search<T>(includeInactive);
      }
    }
    return found;
  }
  template <class T>
  void Collect(std::vector<T*>& found, bool includeInactive) const {
    for (const auto& component : _components) {
      if (T* match = Cast<T>(component.get())) found.push_back(match);
    }
    for (const auto& child : _children) {
      if (child->Searchable(includeInactive)) child->Collect(found, includeInactive);
    }
  }
  // dynamic_cast, with its answer for each kind of component kept: where a T lies within a
  // component depends on the component's class alone, and the searches put the same question to
  // the same few classes over and over. A clash of two classes in the table only costs a cast.
  template <class T, class C>
  static T* Cast(C* component) {
    struct Known {
      const std::type_info* type = nullptr;
      std::ptrdiff_t offset = 0;
      bool is = false;
    };
    static Known known[64];
    const std::type_info* type = &typeid(*component);
    Known& entry = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % std::size(known)];
    if (entry.type != type) {
      T* cast = dynamic_cast<T*>(component);
      entry = {type, cast ? Address(cast) - Address(component) : 0, cast != nullptr};
      return cast;
    }
    return entry.is ? reinterpret_cast<T*>(Address(component) + entry.offset) : nullptr;
  }
  static std::intptr_t Address(const void* at) { return reinterpret_cast<std::intptr_t>(at); }
  bool Searchable(bool includeInactive) const { return !_doomed && (_active || includeInactive); }
  static void Change() { ++_changes; }

  Component& Attach(std::unique_ptr<Component> component);
  void Build(const Template& build);
  bool UnderConstruction() const;
  std::vector<Component*> AllComponents() const;
  void PropagateActive();
  void RefreshComponents();
  void MarkDoomed();
  void MarkMoved();
  std::unique_ptr<SceneObject> Detach();
  void End();

  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1};
  mutable Mat4 _localToWorld{1};
  mutable bool _moved = true;
  // The world rotation, worked out from the parents' again only once `_turned` is set. The matrix
  // cannot stand in for it, since no rotation comes back from a matrix exactly.
  mutable Quat _rotation{1, 0, 0, 0};
  mutable bool _turned = true;

  int _layer = 0;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _building = false;
  bool _doomed = false;

  static inline uint64_t _changes = 0;
};

}  // namespace perch
