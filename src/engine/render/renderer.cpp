/*
 * Enters each renderer in the render system's shared list and takes it out again, and manages the
 * material and colour of those that have one. A renderer finds its entry by slot, so whatever
 * moves entries must renumber them.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/app.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"

namespace perch {

Renderer::Renderer() {
  auto& system = App::Current().Get<RenderSystem>();
  _all = system._renderers;
  // A game that is never drawn tidies the list here, before it would have to grow.
  if (_all->size() == _all->capacity()) system.DropDeadRenderers();
  _slot = _all->size();
  _all->push_back(this);
}

Renderer::~Renderer() { (*_all)[_slot] = nullptr; }

bool Renderer::IsSeenBy(const Camera& camera) const {
  // The shift comes before the &: a mask of 5 (binary 101) shows layers 0 and 2 but not 1.
  return camera.CullingMask >> Object().Layer() & 1;
}

MaterialRenderer::MaterialRenderer(MaterialPtr material, int sortingOrder) {
  SortingOrder = sortingOrder;
  SetMaterial(std::move(material));
}

void MaterialRenderer::SetMaterial(MaterialPtr material) {
  _material = material ? std::move(material) : Material::Stock("Sprite");
  _ownsMaterial = false;
}

const MaterialPtr& MaterialRenderer::OwnMaterial() {
  // Only the first call clones. SetMaterial resets the flag, so the next call after it clones the
  // new material.
  if (!std::exchange(_ownsMaterial, true)) _material = _material->Clone();
  return _material;
}

Tween MaterialRenderer::TweenColor(const Owner& owner, Color to, float seconds) {
  return tween::Field(owner, _colour, to, seconds).SetTarget(*this);
}

Tween MaterialRenderer::TweenAlpha(const Owner& owner, float to, float seconds) {
  return tween::Field(owner, _colour.a, to, seconds).SetTarget(*this);
}

}  // namespace perch
