#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace perch {

// Keeps a sheet of clouds drifting: the renderer on its object is drawn with the "Cloud" shader.
class CloudScroll : public Component {
public:
  // In widths of the sheet a second.
  explicit CloudScroll(float scrollSpeed) : _scrollSpeed(scrollSpeed) {}

private:
  void Awake() override { _material = Object().Get<MaterialRenderer>()->SharedMaterial(); }
  void Update() override { _material->SetFloat("_ScrollSpeed", Time::Now() * _scrollSpeed); }

  float _scrollSpeed;
  MaterialPtr _material;
};

}  // namespace perch
