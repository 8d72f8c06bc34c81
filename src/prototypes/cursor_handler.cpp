/*
 * Moves the object to the pointer each frame and keeps the system's cursor hidden, again on every
 * return of focus and at intervals after that.
 */
#include "prototypes/cursor_handler.h"

#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/app.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"

namespace perch {
namespace {

void ShowSystemCursor(bool shown) { App::Current().Get<Window>().ShowCursor(shown); }

}  // namespace

void CursorHandler::Awake() {
  if (!_settings.stay) Object().Destroy();
  ShowSystemCursor(false);
  App::Current().EventFocus.Subscribe(*this, [](bool focused) {
    if (focused) ShowSystemCursor(false);
  });
}

void CursorHandler::Update() {
  const Camera& camera = BirdCore::Get().GetCameraCore().GetCamera();
  Object().SetPosition(camera.ScreenToWorldPoint({Input::PointerPosition(), _settings.zPosition}));
  // Some desktops bring their cursor back unasked.
  _timer -= Time::Delta();
  // The timer starts at 0, so the first update hides the cursor too.
  if (_timer > 0) return;
  _timer = HIDE_AGAIN_TIME;
  ShowSystemCursor(false);
}

// The hiding applies to the window, not to this object, so it has to be undone here.
void CursorHandler::OnDestroy() { ShowSystemCursor(true); }

}  // namespace perch
