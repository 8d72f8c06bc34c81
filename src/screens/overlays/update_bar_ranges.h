#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace perch {

// Feeds the heights of two markers to its object's material, so that a range can be tuned by eye.
class UpdateBarRanges : public Component {
public:
  UpdateBarRanges(SceneObject& topLine, SceneObject& bottomLine)
      : _topLine(topLine), _bottomLine(bottomLine) {}

private:
  void Update() override {
    auto* renderer = Object().Get<MaterialRenderer>();
    if (!renderer) return;
    renderer->OwnMaterial()->SetFloat("_TopLine", _topLine->Position().y);
    renderer->OwnMaterial()->SetFloat("_BottomLine", _bottomLine->Position().y);
  }

  Ref<SceneObject> _topLine;
  Ref<SceneObject> _bottomLine;
};

}  // namespace perch
