/*
 * Runs the game's window, input and OpenGL ES context on SDL. Opening it starts SDL, picks a size,
 * then makes the window and the context, and throws StartError if a step it cannot do without
 * fails. After that, PollEvents takes events from SDL and Handle passes them to App, Input or
 * Screen. Mouse and finger positions are first turned from fractions of the window into screen
 * pixels with y going up, and both then take the same path, the mouse as one more pointer.
 */
#include <SDL.h>

#include <optional>
#include <string_view>

#include "engine/app.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/platform/window.h"
#include "engine/screen.h"

namespace perch {
namespace {

// Letters and digits are mapped by their distance from the first, so Key must list each group in
// order without gaps: SDLK_c is two past SDLK_a and gives the key two past Key::A. The equals key
// counts as plus, so that no Shift is needed on layouts where they share a key. Other keys give
// nothing.
std::optional<Key> ToKey(SDL_Keycode code) {
  static constexpr std::pair<SDL_Keycode, Key> NAMED[] = {{SDLK_ESCAPE, Key::Escape},
                                                          {SDLK_AC_BACK, Key::Escape},
                                                          {SDLK_RETURN, Key::Return},
                                                          {SDLK_KP_ENTER, Key::Return},
                                                          {SDLK_BACKSPACE, Key::Backspace},
                                                          {SDLK_DELETE, Key::Delete},
                                                          {SDLK_SPACE, Key::Space},
                                                          {SDLK_TAB, Key::Tab},
                                                          {SDLK_LEFT, Key::Left},
                                                          {SDLK_RIGHT, Key::Right},
                                                          {SDLK_UP, Key::Up},
                                                          {SDLK_DOWN, Key::Down},
                                                          {SDLK_HOME, Key::Home},
                                                          {SDLK_END, Key::End},
                                                          {SDLK_PLUS, Key::Plus},
                                                          {SDLK_EQUALS, Key::Plus},
                                                          {SDLK_KP_PLUS, Key::Plus},
                                                          {SDLK_MINUS, Key::Minus},
                                                          {SDLK_KP_MINUS, Key::Minus},
                                                          {SDLK_COMMA, Key::Comma},
                                                          {SDLK_PERIOD, Key::Period}};
  if (code >= SDLK_a && code <= SDLK_z) return Key(static_cast<int>(Key::A) + code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return Key(static_cast<int>(Key::Digit0) + code - SDLK_0);
  for (const auto& [named, key] : NAMED) {
    if (named == code) return key;
  }
  return {};
}

glm::ivec2 SizeForDisplay() {
  SDL_Rect room;
  const int height = SDL_GetDisplayUsableBounds(0, &room) == 0 ? room.h * 9 / 10 : 960;
  // Whole units keep the window at exactly 9 to 16. A usable height of 1040 gives 936, then 58
  // units and a window of 522 by 928. The limits keep it between 270 by 480 and 720 by 1280.
  const int units = std::clamp(height / 16, 30, 80);
  return {units * 9, units * 16};
}

// Holds SDL open for as long as the window needs it, also when opening the window fails.
struct SdlVideo {
  SdlVideo() {
    // The mouse is a finger of our own making, so SDL must not copy either as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds the screen saver off by default; here that is left to KeepAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Long compositions then arrive whole, as SDL_TEXTEDITING_EXT, whose text Handle must free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw StartError(fmt::format("No display could be opened: {}", SDL_GetError()));
    }
  }
  ~SdlVideo() { SDL_Quit(); }
};

class SdlWindow final : public Window {
public:
  explicit SdlWindow(const WindowOptions& options) {
    // With no display SDL falls back on drawing off screen, where nobody would see the game.
    _offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // SDL_GetHint also sees the environment variable, so a driver that was asked for is told apart
    // from a mere fallback.
    if (_offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      throw StartError("There is no display. Set SDL_VIDEODRIVER=offscreen to run without one.");
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }

    // Only the width decides whether a size was given. Off screen there is no desktop to fit, so
    // the size comes from Screen.
    const glm::ivec2 size = options.Size.x > 0 ? options.Size
                            : _offscreen       ? Screen::WindowPixels()
                                               : SizeForDisplay();
    _window.reset(SDL_CreateWindow(
        options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // No context is tried without a window, so the check below catches either failure and reports
    // SDL's own reason.
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
      throw StartError(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));

    if (!_offscreen) {
      SDL_SetWindowMinimumSize(_window.get(), 180, 320);
      // Present then waits for the display's refresh.
      SDL_GL_SetSwapInterval(1);
    }
    // SDL may start with text input on. Turning it off keeps typed text from arriving before
    // StartTextEntry asks for it.
    SDL_StopTextInput();
    OpenGyroscope();
    ReportSize();
  }

  // While paused, this waits up to half a second for an event instead of spinning. The queue is
  // then emptied in either case.
  void PollEvents() override {
    SDL_Event event;
    // The time-out lets a signal to quit through.
    if (App::Current().Paused() && SDL_WaitEventTimeout(&event, 500)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
  }

  void Present() override { SDL_GL_SwapWindow(_window.get()); }

  void Resize(int width, int height) override {
    SDL_SetWindowSize(_window.get(), width, height);
    // Reported here as well, so that Screen need not wait for the size event.
    ReportSize();
  }

  // Desktop keyboards have no kinds, and SDL takes no limit.
  void StartTextEntry(const TextEntry& entry) override {
    const Rect& field = entry.Field;
    // Window points for each pixel: a window 540 points wide with 1080 pixels gives 0.5.
    const Vec2 scale = Points() / Vec2(Screen::WindowPixels());
    // SDL measures from the top, so the field's upper edge is taken from the screen's height. On a
    // screen 1000 high, a field from y 100 to 200 starts 800 down, before the offset and scale.
    const glm::ivec2 corner =
        (Vec2(field.Min.x, Screen::Size().y - field.Max.y) + Vec2(Screen::Offset())) * scale;
    const glm::ivec2 size = field.Size() * scale;
    const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
  }

  void StopTextEntry() override { SDL_StopTextInput(); }

  void ShowCursor(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

  void ToggleFullScreen() override {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also recognises the mode set
    // below.
    const bool full = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  void KeepAwake(bool awake) override {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  void OpenUrl(const std::string& url) override {
    if (_offscreen || SDL_OpenURL(url.c_str()) == 0) return;
    Log::Warning("Could not open {}: {}", url, SDL_GetError());
  }

private:
  void OpenGyroscope() {
    // A gyroscope is optional, so failure is passed over in silence. The first one that opens is
    // left open, and its readings arrive as SDL_SENSORUPDATE events.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO && SDL_SensorOpen(i)) return;
    }
  }

  void ReportSize() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    Screen::Resize(pixels.x, pixels.y);
  }

  // The window's size as the desktop counts it, which on a dense display is less than its pixels.
  Vec2 Points() const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return points;
  }

  // From a fraction of the window, measured from its top left.
  static Vec2 ToScreen(Vec2 fraction) {
    // With no offset, the fraction (0.5, 0.25) of a window of 1000 by 2000 pixels becomes (500,
    // 1500).
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::WindowPixels()) - Vec2(Screen::Offset());
  }

  // Presses outside the game's screen are dropped. The extra pixel lets in one on the far edge,
  // where the position equals the size. Moves and releases are not filtered, so a drag may leave
  // the screen and still end.
  static void Press(int64_t pointer, Vec2 position) {
    if (Rect{{}, Screen::Size() + 1.0f}.Contains(position)) Input::Press(pointer, position);
  }

  void Handle(const SDL_Event& event) {
    const auto finger = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
    // SDL gives fingers as fractions of the window but the mouse in points, so the mouse is
    // divided by the window's size in points first.
    const auto mouse = [&](const auto& at) { return ToScreen(Vec2(at.x, at.y) / Points()); };
    switch (event.type) {
      case SDL_QUIT: return App::Current().Quit();
      case SDL_APP_WILLENTERBACKGROUND: return App::Current().SetPaused(true);
      case SDL_APP_DIDENTERFOREGROUND: return App::Current().SetPaused(false);
      case SDL_WINDOWEVENT: return HandleWindow(event.window.event);

      case SDL_FINGERDOWN: return Press(event.tfinger.fingerId, finger());
      case SDL_FINGERMOTION: return Input::Move(event.tfinger.fingerId, finger());
      case SDL_FINGERUP: return Input::Release(event.tfinger.fingerId, finger());
      case SDL_MOUSEMOTION: return Input::Move(Input::MOUSE, mouse(event.motion));
      case SDL_MOUSEWHEEL: return Input::Scroll(event.wheel.preciseY);
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) Press(Input::MOUSE, mouse(event.button));
        return;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          Input::Release(Input::MOUSE, mouse(event.button));
        return;

      case SDL_KEYDOWN:
        if (const auto key = ToKey(event.key.keysym.sym)) Input::PressKey(*key, event.key.repeat);
        return;
      case SDL_KEYUP:
        if (const auto key = ToKey(event.key.keysym.sym)) Input::ReleaseKey(*key);
        return;
      case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
      case SDL_TEXTEDITING: return Input::Compose(event.edit.text);
      case SDL_TEXTEDITING_EXT:
        Input::Compose(event.editExt.text);
        // SDL allocated this text for the receiver to free, which must wait until Compose has used
        // it.
        return SDL_free(event.editExt.text);

      case SDL_SENSORUPDATE:
        return Input::SetRotationRate(
            {event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]});
    }
  }

  void HandleWindow(Uint8 change) {
    App& app = App::Current();
    switch (change) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: return ReportSize();
      case SDL_WINDOWEVENT_HIDDEN:
      // Held presses are cancelled first, since their releases may never reach a window that is
      // out of sight.
      case SDL_WINDOWEVENT_MINIMIZED: Input::CancelAll(); return app.SetPaused(true);
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: return app.SetPaused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED: return app.SetFocused(true);
      // A release may now go to another window, so held input is cancelled here too, but the game
      // is not paused from here.
      case SDL_WINDOWEVENT_FOCUS_LOST: Input::CancelAll(); return app.SetFocused(false);
    }
  }

  // Members are destroyed in reverse order: the context, the window, then SDL itself. This one
  // must therefore stay first, also for when the constructor throws halfway.
  SdlVideo _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(void*)> _context{nullptr, SDL_GL_DeleteContext};
  bool _offscreen = false;
};

}  // namespace

std::unique_ptr<Window> OpenSdlWindow(const WindowOptions& options) {
  return std::make_unique<SdlWindow>(options);
}

}  // namespace perch
