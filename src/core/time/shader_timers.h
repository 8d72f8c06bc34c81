#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace perch {

// Feeds the running time, times a speed, to the "_Timer" of some materials.
class IncrementTimes : public Component {
public:
  explicit IncrementTimes(std::vector<MaterialPtr> materials, float speed = 1)
      : _materials(std::move(materials)), _speed(speed) {}

private:
  void Update() override {
    for (const MaterialPtr& material : _materials)
      material->SetFloat("_Timer", Time::Now() * _speed);
  }

  std::vector<MaterialPtr> _materials;
  float _speed;
};

// Gives every shader the running time as "_GlobalTime".
class GlobalShaderTime : public Component {
  void Update() override { Shader::SetGlobalFloat("_GlobalTime", Time::Now()); }
};

}  // namespace perch
