#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

class ButtonFadeIn;
class CanvasGroup;

// Moves the garden's camera sideways: on cue, and while a finger is held near an edge of the
// screen. It also has the hint that shows a newcomer those edges, and the back button.
class GardenUILayout : public Component {
public:
  // The share of the screen's width at each side in which a finger scrolls.
  static constexpr float BORDER_SCREEN_MARGIN = 0.2f;

  struct Settings {
    // Units a second, at the very edge.
    float maxCamLerpSpeed = 5;
    float camEasing = 6;
  };

  GardenUILayout(Settings settings, SceneObject& cameraOffset, ButtonFadeIn& backButton,
                 CanvasGroup& tutorialOverlay)
      : _settings(settings),
        _cameraOffset(cameraOffset),
        _backButton(backButton),
        _tutorialOverlay(tutorialOverlay) {}

  void Init();
  void ToggleEnabled(bool canScroll);
  void LerpToPoint(float x);
  void SetStartPositionForIntro() { MoveTo(_cameraLimits.x); }
  Promise<> IntroCameraMove();
  // The tour of the full garden, to one end, to the other and back.
  Promise<> CompletedCameraMove();
  void SetTutorialOverlay(bool on);
  void ToggleBackButton(bool visible);

  float CameraX() const { return _cameraOffset.LocalPosition().x; }

private:
  void Update() override;
  std::optional<Vec2> TrackTouch();
  void Scroll(float fingerX);
  Tween Glide(float x, float seconds, Ease ease);
  void MoveTo(float x);
  void PlaceCamera(float x);

  Settings _settings;
  SceneObject& _cameraOffset;
  ButtonFadeIn& _backButton;
  CanvasGroup& _tutorialOverlay;

  Vec2 _cameraLimits{0};
  Tween _glide;
  bool _canScroll = false;
  float _targetX = 0;
  float _startPos = 0;
  std::optional<int> _touchId;
  bool _tutorialVisible = false;
};

}  // namespace perch
