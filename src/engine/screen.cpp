/*
 * Derives the game's area from the window size held by the App's Screen, and raises the resize
 * event only if that area changes.
 */
#include "engine/screen.h"

#include "engine/app.h"
#include "engine/log.h"

namespace perch {

glm::ivec2 Screen::Pixels() {
  const glm::ivec2 window = WindowPixels();
  // A window of 1920 by 1080 gives 810 by 1080. One of 500 by 960 is narrower than 720, so it is
  // filled.
  return {std::clamp(window.y * 3 / 4, 1, window.x), window.y};
}

glm::ivec2 Screen::WindowPixels() { return App::Current().Get<Screen>()._window; }

void Screen::Resize(int windowWidth, int windowHeight) {
  const glm::ivec2 before = Pixels();
  // At least one pixel each way, since the clamp in Pixels needs a width no smaller than its lower
  // bound of 1.
  App::Current().Get<Screen>()._window = glm::max(glm::ivec2(windowWidth, windowHeight), 1);
  if (Pixels() != before) Guarded([] { EventResized().Raise(); });
}

Event<>& Screen::EventResized() { return App::Current().Get<Screen>()._resized; }

}  // namespace perch
