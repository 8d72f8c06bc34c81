#pragma once

#include <cstddef>

#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/routine.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/time.h"

namespace perch {

// A behaviour attached to a scene object. Its constructor only takes its settings and partners; the
// object is there from Awake on.
//
// Awake runs once the object is first active and its scene or template is fully built, and every
// Awake of those comes before the first OnEnable. Start runs before the first Update. OnDisable and
// OnDestroy run in the end, the latter only if Awake did.
class Component : public Owner {
public:
  ~Component() override;

  SceneObject& Object() const { return *_object; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
  bool ActiveAndEnabled() const { return _live; }

  // Removes this component from its object at the end of the step.
  void Destroy();
  // Its destruction, or its object's, has been asked for. It gets no further Start or Update.
  bool Doomed() const { return _doomed; }

protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // These two note that they are not overridden, so that the world stops calling them. An override
  // must not call them.
  virtual void Update() { _overridesUpdate = false; }
  virtual void LateUpdate() { _overridesLateUpdate = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

private:
  friend class SceneObject;
  friend class World;

  void Wake();
  // Calls OnEnable or OnDisable if the component's state asks for one.
  void Refresh();
  void SetLive(bool live);
  void End();

  SceneObject* _object = nullptr;
  size_t _liveIndex = 0;
  bool _enabled = true;
  bool _awake = false;
  bool _live = false;
  bool _started = false;
  bool _doomed = false;
  bool _ended = false;
  bool _overridesUpdate = true;
  bool _overridesLateUpdate = true;
};

}  // namespace perch
