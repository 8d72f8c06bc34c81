#pragma once

#include "engine/math/math.h"
#include "engine/render/forward.h"

namespace perch {

// Drawing that happens at once, outside any camera's list.
class Graphics {
public:
  // False in a game with no graphics context, where all drawing does nothing.
  static bool CanDraw();

  // Stretches `source`, as "_MainTex", over all of `destination`. No destination means the picture
  // of the camera that is drawing. With no material it is a plain copy; with one, it is blended as
  // its shader says.
  // `area` limits both pictures to that part of them, in fractions.
  static void Blit(Texture* source, RenderTexture* destination, const Material* material = nullptr,
                   Rect area = {{0, 0}, {1, 1}});
};

}  // namespace perch
