/*
 * Keeps a target that may run ahead of the camera, and lets the camera ease after it. A held
 * finger moves only the target, while a glide moves target and camera as one. Init has to supply
 * the limits before the intro or any scrolling, since they start at zero.
 */
#include "activities/garden/garden_ui_layout.h"

#include "engine/input/input.h"
#include "engine/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "screens/button_fade_in.h"
#include "screens/custom_layout_config.h"

namespace perch {
namespace {

// Whoever has scrolled this far has understood the hint.
constexpr float TUTORIAL_DISTANCE = 3;

bool OverButton(Vec2 point) {
  return std::ranges::any_of(Pointer::ElementsAt(point),
                             [](const SceneObject* element) { return element->Get<Button>(); });
}

}  // namespace

void GardenUILayout::Init() {
  const CustomLayoutConfig& layout = CustomLayoutConfig::Get();
  _cameraLimits = layout.ForCurrentPlatform(layout.GardenLayouts)->CameraLimits;
}

// Bringing the target back to the camera drops any drift still to come, and the tutorial distance
// is measured afresh from here. A glide under way goes on.
void GardenUILayout::ToggleEnabled(bool canScroll) {
  _canScroll = canScroll;
  _targetX = _startPos = CameraX();
}

void GardenUILayout::LerpToPoint(float x) { Glide(x, 0.6f, Ease::InOutQuad); }

Promise<> GardenUILayout::IntroCameraMove() { return Glide(0, 12, Ease::OutQuad).Completion(); }

Promise<> GardenUILayout::CompletedCameraMove() {
  ToggleEnabled(false);
  co_await Glide(0, 1.5f, Ease::OutQuad);
  co_await Glide(_cameraLimits.x, 6, Ease::InOutQuad).SetDelay(3);
  co_await Glide(_cameraLimits.y, 12, Ease::InOutQuad).SetDelay(0.5f);
  co_await Glide(0, 6, Ease::InOutQuad).SetDelay(0.5f);
  ToggleEnabled(true);
}

void GardenUILayout::SetTutorialOverlay(bool on) {
  // Set at once and not when the fade ends, or Update would start the fade anew in each frame.
  _tutorialVisible = on;
  tween::Kill(_tutorialOverlay);
  tween::Fade(*this, _tutorialOverlay, on ? 1 : 0, 0.5f).SetEase(Ease::InOutQuad);
}

void GardenUILayout::ToggleBackButton(bool visible) {
  visible ? _backButton.FadeIn() : _backButton.FadeOut();
}

void GardenUILayout::Update() {
  if (!_canScroll) return;
  const std::optional<Vec2> finger = TrackTouch();
  if (!finger && std::abs(_targetX - CameraX()) < 0.001f) return;
  if (!_tutorialVisible && OverButton(finger.value_or(Input::PointerPosition()))) return;

  if (finger) Scroll(finger->x);
  if (_tutorialVisible && std::abs(CameraX() - _startPos) > TUTORIAL_DISTANCE) {
    SetTutorialOverlay(false);
  }
  // At 60 frames a second and an easing of 6, a frame covers a tenth of the way left. The clamp is
  // needed because Scroll checks the limit before it adds its step, and so may overshoot.
  const float eased = Lerp(CameraX(), _targetX, _settings.camEasing * Time::Delta());
  PlaceCamera(std::clamp(eased, _cameraLimits.x, _cameraLimits.y));
}

// Follows the first finger that comes down, until it lifts.
std::optional<Vec2> GardenUILayout::TrackTouch() {
  for (const Touch& touch : Input::Touches()) {
    // While one finger is followed the others are passed over. One that is already down is not
    // taken up when the first lifts, as only a touch that has just begun counts.
    const bool ours = _touchId ? touch.FingerId == *_touchId && !touch.Lifted()
                               : touch.Phase == TouchPhase::Began;
    if (!ours) continue;
    _touchId = touch.FingerId;
    return touch.Position;
  }
  _touchId.reset();
  return {};
}

void GardenUILayout::Scroll(float fingerX) {
  const float across = fingerX / Screen::Size().x;
  const float step = _settings.maxCamLerpSpeed * Time::Delta();
  // At a speed of 5, a finger at 0.1 of the width is halfway into the left margin and moves the
  // target 2.5 units a second.
  if (_targetX > _cameraLimits.x) _targetX -= step * InverseLerp(BORDER_SCREEN_MARGIN, 0, across);
  if (_targetX < _cameraLimits.y) {
    _targetX += step * InverseLerp(1 - BORDER_SCREEN_MARGIN, 1, across);
  }
}

// A glide takes the target along, so that scrolling does not pull the camera back afterwards.
Tween GardenUILayout::Glide(float x, float seconds, Ease ease) {
  _glide.Kill();
  _glide =
      tween::To(*this, [this] { return CameraX(); }, [this](float at) { MoveTo(at); }, x, seconds);
  return _glide.SetEase(ease);
}

void GardenUILayout::MoveTo(float x) {
  _targetX = x;
  PlaceCamera(x);
}

void GardenUILayout::PlaceCamera(float x) {
  const Vec3 position = _cameraOffset.LocalPosition();
  _cameraOffset.SetLocalPosition({x, position.y, position.z});
}

}  // namespace perch
