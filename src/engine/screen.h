#pragma once

#include "engine/async/event.h"
#include "engine/math/math.h"

namespace perch {

// The part of the window that the game fills, in pixels from its bottom left corner. A window wider
// than 3:4 has bars at its sides, which the game never sees. With no window it is 540 by 960.
class Screen {
public:
  static int Width() { return Pixels().x; }
  static int Height() { return Pixels().y; }
  static glm::ivec2 Pixels();
  static Vec2 Size() { return Pixels(); }
  static float Aspect() { return Size().x / Size().y; }

  // The whole window, and where in it the screen begins.
  static glm::ivec2 WindowPixels();
  static glm::ivec2 Offset() { return (WindowPixels() - Pixels()) / 2; }

  // Called by the window, and by tests.
  static void Resize(int windowWidth, int windowHeight);
  static Event<>& EventResized();

private:
  glm::ivec2 _window{540, 960};
  Event<> _resized;
};

}  // namespace perch
