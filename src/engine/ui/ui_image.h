#pragma once

#include <string_view>

#include "engine/render/forward.h"
#include "engine/ui/graphic.h"

namespace perch {

// A sprite or a texture stretched over its rectangle, or with neither a plain colour. A sprite that
// has slice borders keeps them at their size, one unit to a pixel of its drawing.
class UiImage : public Graphic {
public:
  explicit UiImage(Color color = Color(1)) : Graphic(color) {}
  explicit UiImage(SpritePtr sprite, Color color = Color(1));
  explicit UiImage(std::string_view spriteName, Color color = Color(1));

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite);
  void SetSprite(std::string_view spriteName);
  // Shows a whole texture in place of a sprite.
  void SetTexture(TexturePtr texture);
  // The grainy "Sprite" material when unset.
  void SetMaterial(MaterialPtr material);
  // The sprite's size in pixels of its drawing.
  Vec2 NativeSize() const;

  void Paint(const UiPainter& painter) override;

  float PixelsPerUnitMultiplier = 1;  // Above 1, slice borders are thinner.
  bool PreserveAspect = false;

private:
  SpritePtr _sprite;
  MaterialPtr _material;
};

}  // namespace perch
