#pragma once

#include "engine/scene/component.h"

namespace perch {

struct BirdAnimData;
class TearDrop;

// The sad bird: a slow motion, and a tear that keeps welling up and falling.
class BirdSad : public Component {
public:
  struct Settings {
    const BirdAnimData* sadMotion = nullptr;
    Template tears;  // With a TearDrop among its children.
  };

  BirdSad(Settings settings, SceneObject& eye) : _settings(std::move(settings)), _eye(eye) {}

  void SetSad(bool sad);
  void SingleTear();
  bool Sad() const { return _sad; }

  // No motion means back to idle.
  Event<const BirdAnimData*> EventAnimChanged;

private:
  TearDrop& MakeTear();

  Settings _settings;
  Ref<SceneObject> _eye;
  Ref<TearDrop> _tear;
  bool _sad = false;
};

}  // namespace perch
