/*
 * Draws a sprite, or a plain colour when there is none, over its object's rectangle. The setters
 * only replace what is held, and Paint works out tint, area and material afresh each time.
 */
#include "engine/ui/ui_image.h"

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_rect.h"

namespace perch {

UiImage::UiImage(SpritePtr sprite, Color color) : Graphic(color), _sprite(std::move(sprite)) {}

UiImage::UiImage(std::string_view spriteName, Color color) : Graphic(color) {
  SetSprite(spriteName);
}

void UiImage::SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

void UiImage::SetSprite(std::string_view spriteName) {
  _sprite = spriteName.empty() ? nullptr : Assets::GetSprite(spriteName);
}

void UiImage::SetTexture(TexturePtr texture) {
  // A null texture clears the sprite, leaving a plain coloured rectangle.
  _sprite = texture ? Sprite::Create(std::move(texture)) : nullptr;
}

void UiImage::SetMaterial(MaterialPtr material) { _material = std::move(material); }

Vec2 UiImage::NativeSize() const { return _sprite ? _sprite->PixelSize() : Vec2(0); }

void UiImage::Paint(const UiPainter& painter) {
  const Color tint = WithAlpha(GetColor(), GetColor().a * painter.Alpha());
  Rect area = Box().LocalRect();
  if (tint.a <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
  if (const Vec2 native = NativeSize(); PreserveAspect && native.x > 0 && native.y > 0) {
    const Vec2 ratio = area.Size() / native;
    // The smaller ratio fits the whole picture inside: a 200 by 100 sprite in a 300 by 300 area
    // has ratios 1.5 and 3, so it is drawn at 300 by 150 in the middle.
    area = Rect::Around(area.Centre(), native * std::min(ratio.x, ratio.y));
  }
  const Sprite& sprite = _sprite ? *_sprite : *Sprite::White();
  // A material set by hand wins, with or without a sprite.
  const Material& material =
      _material ? *_material : *Material::Stock(_sprite ? "Sprite" : "Unlit/Transparent");
  // A multiplier of 2 halves the pixels per unit handed on for this image, and leaves the shared
  // sprite unchanged.
  painter.List().AddSprite(material, sprite, Object().LocalToWorld(), tint, area,
                           sprite.PixelsPerUnit / PixelsPerUnitMultiplier);
}

}  // namespace perch
