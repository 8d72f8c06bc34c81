/*
 * Runs the outline shader over the camera's picture, within the area that its replaced shapes
 * cover plus a margin.
 */
#include "pond/edge_detection.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace perch {
namespace {

// Wider than the margin of EdgeCombine, which must read nothing stale.
constexpr float MARGIN = 0.015f;

}  // namespace

bool EdgeDetection::CheckResources() {
  // Made once and then kept. OnRenderImage relies on this having run.
  if (!_material) _material = Material::Create("Edge/Detect");
  return true;
}

void EdgeDetection::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
  const auto area = Object().Get<Camera>()->ReplacedArea();
  // With no shapes in view the destination is left untouched; EdgeCombine skips its own blit in
  // that case too.
  if (!area) return;
  _material->SetFloat("_Sensitivity", _settings.sensitivity);
  _material->SetFloat("_BgFade", _settings.edgesOnly);
  _material->SetFloat("_SampleDistance", _settings.sampleDist);
  _material->SetVector("_BgColor", _settings.edgesOnlyBgColor);
  _material->SetColor("_EdgeColour", _settings.edgeColor);
  Graphics::Blit(source, destination, _material.get(), {area->Min - MARGIN, area->Max + MARGIN});
}

}  // namespace perch
