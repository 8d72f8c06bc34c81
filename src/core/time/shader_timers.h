#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace perch {

// Feeds the running time, times a speed, to the "_Timer" of some materials.
class IncrementTimes : public Component {
public:
  explicit IncrementTimes(std::vector<MaterialPtr> materials, float speed = 1)
      : _materials(std::move(materials)), _speed(speed) {}
  // At a speed drawn from the range, so that copies of one thing drift apart.
  IncrementTimes(std::vector<MaterialPtr> materials, Vec2 randomRange)
      : IncrementTimes(std::move(materials), Random::Range(randomRange.x, randomRange.y)) {}

private:
  void Update() override {
    for (const MaterialPtr& material : _materials)
      material->SetFloat("_Timer", Time::Now() * _speed);
  }

  std::vector<MaterialPtr> _materials;
  float _speed;
};

// The same for the material of one renderer alone. The speed is a number or a range.
class IncrementTime : public IncrementTimes {
public:
  template <class Speed = float>
  explicit IncrementTime(MaterialRenderer& renderer, Speed speed = 1)
      : IncrementTimes({renderer.OwnMaterial()}, speed) {}
};

// Gives every shader the running time as "_GlobalTime".
class GlobalShaderTime : public Component {
  void Update() override { Shader::SetGlobalFloat("_GlobalTime", Time::Now()); }
};

}  // namespace perch
