/*
 * Draws the circle as a pass over the camera's picture, and animates it by tweening Radius.
 * OnRenderImage hands the current Radius to the material at each call, so a tween or SetState has
 * nothing more to do than change that number.
 */
#include "prototypes/motion/camera_circle_fade.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/screen.h"
#include "prototypes/motion/component_extension.h"

namespace perch {
namespace {

// The tween keeps a reference to the fade, which must therefore live as long as the routine runs.
Routine TweenRadius(CameraCircleFade& fade, float from, float to, float duration, Ease ease) {
  return ComponentExtension::Tween(
      fade, from, to, duration, [&fade](float radius) { fade.Radius = radius; }, ease);
}

}  // namespace

CameraCircleFade::CameraCircleFade() : _material(Material::Create("Hidden/Circle")) {}

void CameraCircleFade::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
  _material->SetFloat("_Radius", Radius);
  _material->SetFloat("_Aspect", Screen::Aspect());
  Graphics::Blit(source, destination, _material.get());
}

// Repeated calls share one effect, so a fade takes over the circle that SetState left.
CameraCircleFade& CameraExtension::CamFade(Camera& camera) {
  auto* fade = camera.Object().Get<CameraCircleFade>();
  return fade ? *fade : camera.Object().Add<CameraCircleFade>();
}

// Opens the picture, from 0 to OPEN_RADIUS, whereas SetFadedIn(true) closes it.
Routine CameraExtension::FadeIn(Camera& camera, float duration, Ease ease) {
  return TweenRadius(CamFade(camera), 0, CameraCircleFade::OPEN_RADIUS, duration, ease);
}

Routine CameraExtension::FadeOut(Camera& camera, float duration, Ease ease) {
  return TweenRadius(CamFade(camera), CameraCircleFade::OPEN_RADIUS, 0, duration, ease);
}

}  // namespace perch
