#pragma once

#include <string>

#include "engine/render/mesh.h"

namespace perch {

// A picture on a texture. Its lengths are world units, measured from its pivot.
struct Sprite {
  // The whole of a texture; the pivot is a fraction of its size.
  static SpritePtr Create(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  // A plain white square, one unit wide.
  static SpritePtr White();

  Vec2 Size() const { return Frame.Size(); }
  // The size of the drawing's view box.
  Vec2 PixelSize() const { return Size() * PixelsPerUnit; }
  bool IsSliced() const { return Border != Vec4(0); }
  Vertex VertexAt(Vec2 position) const;

  std::string Name;
  TexturePtr Page;
  float PixelsPerUnit = 100;
  // The drawing's view box.
  Rect Frame;
  // The part of the frame that shows anything, and where that lies on the page.
  Rect Trim;
  Rect Uv;
  // Left, bottom, right and top: what keeps its size when the sprite is stretched.
  Vec4 Border{0};
  Mesh Shape;
};

}  // namespace perch
