/*
 * Hands a new size to Screen, and reads sizes from text strictly.
 */
#include "engine/platform/window.h"

#include <sstream>

#include "engine/screen.h"

namespace perch {

void Window::Resize(int width, int height) { Screen::Resize(width, height); }

glm::ivec2 ParseWindowSize(const std::string& text) {
  glm::ivec2 size;
  char by = 0;
  std::istringstream in(text);
  in >> size.x >> by >> size.y;
  // eof refuses a tail, as in "540x960px"; clamp changes a size that is out of range.
  if (!in || !in.eof() || by != 'x' || size != glm::clamp(size, 64, 8192)) {
    throw StartError("A window size is two numbers from 64 to 8192, such as 540x960, not " + text);
  }
  return size;
}

}  // namespace perch
