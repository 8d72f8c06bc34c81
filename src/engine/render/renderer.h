#pragma once

#include "engine/render/forward.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

// Anything that a camera can draw. Renderers are painted by sorting order, then from far to near,
// then in the order in which they were made. One that has many parts in an order of its own, as a
// canvas has, adds them all to the list in one call of Draw.
class Renderer : public Component {
public:
  Renderer();
  ~Renderer() override;

  // By default, whether the camera's culling mask holds this object's layer.
  virtual bool IsSeenBy(const Camera& camera) const;
  // Called only in steps that are drawn, so it must not change the game.
  virtual void Draw(DrawList& list, const Camera& camera) = 0;

  int SortingOrder = 0;

private:
  friend class RenderSystem;

  std::shared_ptr<std::vector<Renderer*>> _all;
  size_t _slot;
};

// A renderer with one material.
class MaterialRenderer : public Renderer {
public:
  const MaterialPtr& SharedMaterial() const { return _material; }
  // An empty material stands for the stock "Sprite".
  void SetMaterial(MaterialPtr material);
  // A copy of the material that this renderer alone uses, made on the first call.
  const MaterialPtr& OwnMaterial();

  // Multiplies what the material draws, and does not break a batch.
  Color GetColor() const { return _colour; }
  void SetColor(Color colour) { _colour = colour; }
  void SetAlpha(float alpha) { _colour.a = alpha; }
  // These have the renderer as their target.
  Tween TweenColor(const Owner& owner, Color to, float seconds);
  Tween TweenAlpha(const Owner& owner, float to, float seconds);

protected:
  MaterialRenderer(MaterialPtr material, int sortingOrder);

private:
  MaterialPtr _material;
  Color _colour{1, 1, 1, 1};
  bool _ownsMaterial = false;
};

}  // namespace perch
