#pragma once

#include "engine/render/image_effect.h"
#include "engine/tween/ease.h"

namespace perch {

// The forerunner of the iris: a camera effect that leaves only a circle of the picture.
class CameraCircleFade : public ImageEffect {
public:
  static constexpr float OPEN_RADIUS = 1.2f;

  CameraCircleFade();

  // Closed when on, else open; at once.
  void SetState(bool on) { Radius = on ? 0 : OPEN_RADIUS; }
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  // At 1 the circle touches the corners of the screen.
  float Radius = OPEN_RADIUS;

private:
  MaterialPtr _material;
};

// Opens and closes a camera's circle, which it is given when it has none.
struct CameraExtension {
  static CameraCircleFade& CamFade(Camera& camera);
  // It is the wipe that has faded in here, so true closes the picture.
  static void SetFadedIn(Camera& camera, bool fadedIn) { CamFade(camera).SetState(fadedIn); }
  static Routine FadeIn(Camera& camera, float duration, Ease ease);
  static Routine FadeOut(Camera& camera, float duration, Ease ease);
};

}  // namespace perch
