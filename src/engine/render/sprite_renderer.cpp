/*
 * Queues one sprite per draw in a DrawList, mirrored through the object's matrix and, when Size is
 * set, stretched by passing a rescaled frame.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace perch {

SpriteRenderer::SpriteRenderer(SpritePtr sprite, MaterialPtr material, int sortingOrder)
    : MaterialRenderer(std::move(material), sortingOrder), _sprite(std::move(sprite)) {}

SpriteRenderer::SpriteRenderer(std::string_view sprite, MaterialPtr material, int sortingOrder)
    : SpriteRenderer(Assets::GetSprite(sprite), std::move(material), sortingOrder) {}

void SpriteRenderer::SetSprite(std::string_view name) { _sprite = Assets::GetSprite(name); }

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
  if (!_sprite) return;
  Mat4 toWorld = Object().LocalToWorld();
  // Negating a whole column mirrors that local axis about the pivot; the translation in column 3
  // stays put.
  if (FlipX) toWorld[0] = -toWorld[0];
  if (FlipY) toWorld[1] = -toWorld[1];
  if (!Size) return list.AddSprite(*SharedMaterial(), *_sprite, toWorld, GetColor());
  // A 2 by 1 sprite with a Size of 4 by 1 gives a scale of (2, 1).
  const Vec2 scale = *Size / _sprite->Size();
  list.AddSprite(*SharedMaterial(), *_sprite, toWorld, GetColor(),
                 {_sprite->Frame.Min * scale, _sprite->Frame.Max * scale});
}

}  // namespace perch
