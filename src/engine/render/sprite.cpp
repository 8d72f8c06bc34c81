/*
 * Builds sprites that cover a whole texture, and works out the vertex for any point of a sprite.
 * The white square is made once for each App and then shared.
 */
#include "engine/render/sprite.h"

#include "engine/app.h"
#include "engine/render/areas.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace perch {
namespace {

struct WhiteSprite {
  SpritePtr Square = Sprite::Create(Texture::FromImage(Image(1, 1, Color(1)), {}), Vec2(0.5f), 1);
};

}  // namespace

SpritePtr Sprite::Create(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  const Vec2 size = texture->Size() / pixelsPerUnit;
  sprite->Page = std::move(texture);
  sprite->PixelsPerUnit = pixelsPerUnit;
  // A texture of 200 by 100 pixels at 100 per unit, with pivot (0.5, 0), gives a frame from (-1,
  // 0) to (1, 1), and the quad moves up by 0.5.
  sprite->Frame = sprite->Trim = {-pivot * size, (1.0f - pivot) * size};
  sprite->Uv = {{0, 0}, {1, 1}};
  sprite->Shape = *Mesh::Quad(size);
  for (Vertex& vertex : sprite->Shape.Vertices) vertex.Position += Vec3(sprite->Frame.Centre(), 0);
  return sprite;
}

SpritePtr Sprite::White() { return App::Current().Get<WhiteSprite>().Square; }

Vertex Sprite::VertexAt(Vec2 position) const {
  return {.Position = {position, 0},
          .Uv = Within(Uv, FractionOf(Trim, position)),
          .Local = FractionOf(Frame, position)};
}

}  // namespace perch
