#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/input/text_entry.h"
#include "engine/math/math.h"

namespace perch {

// Something that keeps the game from starting. Its message is for the player.
class StartError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The window with its GL context. It reports to Input, Screen and App. This class is itself the
// null backend: no window, and nothing to report.
class Window {
public:
  virtual ~Window() = default;

  // Takes in what has happened since the last call. While the game is paused, it sleeps until
  // something does.
  virtual void PollEvents() {}
  // Shows the frame that has been drawn.
  virtual void Present() {}
  virtual void Resize(int width, int height);

  virtual void StartTextEntry(const TextEntry&) {}
  virtual void StopTextEntry() {}
  // The height in pixels of the on-screen keyboard, where there is one and it is up.
  virtual int KeyboardHeight() const { return 0; }
  virtual void ShowCursor(bool) {}
  virtual void ToggleFullScreen() {}
  virtual void KeepAwake(bool) {}
  virtual void OpenUrl(const std::string&) {}
};

struct WindowOptions {
  std::string Title;
  glm::ivec2 Size{0};  // Zero for a portrait that suits the display.
};

// Reads a size such as "540x960". Throws StartError.
glm::ivec2 ParseWindowSize(const std::string& text);

// Opens a real window and makes its OpenGL ES 3 context current. Throws StartError.
std::unique_ptr<Window> OpenSdlWindow(const WindowOptions& options);

}  // namespace perch
