/*
 * Turns each step's touches into calls that begin, continue and end the inherited lines, and
 * raises the events that tell whether a finger is marking. Init has to succeed first: the command
 * buffer that it makes is also the sign that the camera and canvas are ready. Fingers and the
 * mouse take separate paths, but both turn screen points into world positions for the lines and
 * cast a ray to learn whether they are over the canvas.
 */
#include "activities/drawing/pigmora/screen_camera_controller.h"

#include "activities/drawing/pigmora/canvas_controller.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/screen.h"
#include "engine/ui/pointer.h"
#include "screens/custom_layout_element.h"

namespace perch::pigmora {
namespace {

constexpr float ZOOM_PER_SCROLL = 100;

bool IsOnPalette(const Touch& touch) {
  return std::ranges::any_of(Pointer::ElementsAt(touch.Position), [](const SceneObject* element) {
    return element->Tag == ScreenCameraController::PALETTE_TAG;
  });
}

}  // namespace

void ScreenCameraController::Init() {
  // Once the buffer exists a further call does nothing, so it is not attached twice nor the page
  // event subscribed twice. A canvas that is not set up yet ends the call without an error, and
  // Init can be called again later.
  if (_commandBuffer) return;
  if (!Canvas) return Log::Error("you have to provide link to the Canvas for this component");
  _camera = Object().Get<Camera>();
  if (!_camera) return Log::Error("you have to add camera component to this object");
  if (!Canvas->IsSetUp()) return;

  CameraSize.Init(*_camera, *Canvas);
  _commandBuffer = std::make_shared<CommandBuffer>(Object().Name);
  _camera->AddCommandBuffer(_commandBuffer);
  Canvas->OnPageChange.Subscribe(*this, [this](PageConfig&) { CameraSize.SetupCameraViewPort(); });
  if (auto* layout = Object().Get<CustomLayoutElement>()) layout->Refresh();
}

void ScreenCameraController::Update() {
  if (!_commandBuffer) return;
  // Last step's preview stamps have to go before the touches below are handled, as the lines may
  // put new ones into this same buffer.
  _commandBuffer->Clear();
  if (_camera->Enabled()) Canvas->Restore();
  if (ZoomOnMouseScroll) Zoom();
  // One finger on the palette is enough to end the lines of all fingers, and no touch is handled
  // in that step.
  if (LinesEnabled && std::ranges::any_of(Input::Touches(), IsOnPalette)) {
    EndAllLines();
  } else {
    for (const Touch& touch : Input::Touches()) HandleTouch(touch);
  }
  CameraSize.Update();
}

void ScreenCameraController::OnDisable() {
  // The buffer stays attached to the camera, so stamps left in it would go on showing.
  if (_commandBuffer) _commandBuffer->Clear();
}

void ScreenCameraController::Zoom() {
  const float scroll = Input::ScrollDelta() * ZOOM_PER_SCROLL;
  if (scroll == 0 || !_camera->PixelRect().Contains(Input::PointerPosition())) return;
  // Scrolling by a positive amount shrinks the view and so zooms in: a delta of 0.02 takes 2 off
  // the size. The bounds are checked afterwards, against the new size.
  CameraSize.SetCameraNewOrthoSize(_camera->OrthographicSize - scroll);
  CameraSize.CheckBounds();
}

void ScreenCameraController::HandleTouch(const Touch& touch) {
  if (touch.Mouse) return HandleMouse(touch);
  const int id = touch.FingerId;
  const Vec2 position = ToWorld(touch.Position);
  if (touch.Phase == TouchPhase::Began) return BeginLine(*LineConfig, id, position);

  // A finger that rests raises the stop event, though its line goes on below. The line is looked
  // up here, before EndLine can remove it.
  const bool marking =
      touch.Phase == TouchPhase::Moved && HasLine(id) && IsOverCanvas(touch.Position);
  (marking ? EventLineStarted : EventLineStopped).Raise(id);
  if (touch.Lifted()) {
    EndLine(id, position);
  } else {
    ContinueLine(id, position);
  }
}

// A click gets a second point at once, so that its mark shows as the button goes down. A hand that
// trembles on the mouse makes no sound.
void ScreenCameraController::HandleMouse(const Touch& mouse) {
  const Vec2 position = ToWorld(mouse.Position);
  if (mouse.Phase == TouchPhase::Began) {
    BeginLine(*LineConfig, MOUSE_LINE, position);
    ContinueLine(MOUSE_LINE, position + Vec2(0.1f, 0));
    _lastTouchPos = position;
  } else if (mouse.Lifted()) {
    EventLineStopped.Raise(MOUSE_LINE);
    EndLine(MOUSE_LINE, position);
  } else {
    // The distance is measured from the previous step, not from where the button went down. A
    // drift of 0.004 in each step therefore stays below a DeadZone of 0.01 however far it leads,
    // while the line still follows it.
    const bool marking = glm::distance(position, _lastTouchPos) >= DeadZone &&
                         IsOverCanvas(mouse.Position) && HasLine(MOUSE_LINE);
    (marking ? EventLineStarted : EventLineStopped).Raise(MOUSE_LINE);
    ContinueLine(MOUSE_LINE, position);
    _lastTouchPos = position;
  }
}

Vec2 ScreenCameraController::ToWorld(Vec2 screenPoint) const {
  return _camera->ScreenToWorldPoint({screenPoint, 0});
}

bool ScreenCameraController::IsOverCanvas(Vec2 screenPoint) const {
  // The mask has only the canvas layer's bit set, so objects on other layers cannot block the ray.
  const auto hit = Physics::Raycast(_camera->ScreenPointToRay(screenPoint), Physics::FAR,
                                    1u << Canvas->Tuning().canvasLayer);
  return hit && hit->Object->Tag == CanvasController::CANVAS_TAG;
}

bool ScreenCameraController::DontAllowInteraction(Vec2 worldPosition) const {
  return Pointer::IsOverUi() ||
         !_camera->PixelRect().Contains(_camera->WorldToScreenPoint({worldPosition, 0}));
}

Promise<> ScreenCameraController::FloodWithColour(Color colour) {
  FloodConfig->Color.SetColor(colour);
  // A clear that was asked for in this step wipes the first round away; the second one stays.
  for (int round = 0; round < 2; ++round) {
    const Vec2 anywhere(Screen::Width(), 0);
    // The two flags skip the interaction check and override LinesEnabled. The id is also the
    // mouse's, so both share one line.
    BeginLine(*FloodConfig, 0, anywhere, false, true);
    EndLine(0, anywhere);
    co_await EndOfFrame();
  }
  Canvas->CanvasCamera().Print();
}

}  // namespace perch::pigmora
