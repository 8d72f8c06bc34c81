#pragma once

#include <optional>
#include <string_view>

#include "engine/render/renderer.h"

namespace perch {

// Draws a sprite in its object's xy plane, with the pivot on the object.
class SpriteRenderer : public MaterialRenderer {
public:
  explicit SpriteRenderer(SpritePtr sprite = {}, MaterialPtr material = {}, int sortingOrder = 0);
  explicit SpriteRenderer(std::string_view sprite, MaterialPtr material = {}, int sortingOrder = 0);

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  void SetSprite(std::string_view name);

  void Draw(DrawList& list, const Camera& camera) override;

  bool FlipX = false;
  bool FlipY = false;
  // Stretches the sprite's frame to this size. A sliced sprite keeps its borders.
  std::optional<Vec2> Size;

private:
  SpritePtr _sprite;
};

}  // namespace perch
