#include "pond/edge_combine.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/screen.h"

namespace perch {
namespace {

// A narrow screen gets a texture of this width, so that its line stays fine.
constexpr int MIN_WIDTH = 720;
constexpr double WIDE_SCALE = 0.9;
// The line lies partly outside the shapes.
constexpr float MARGIN = 0.008f;

}  // namespace

EdgeCombine::EdgeCombine(Camera& edgeCamera)
    : _edgeCamera(edgeCamera), _material(Material::Create("Edge/Combine")) {}

void EdgeCombine::OnEnable() {
  CreateTexture();
  _edgeCamera->SetEnabled(true);
  // The edge camera takes its shape from its texture, so the two must follow the window's.
  Screen::EventResized().Subscribe(*this, &EdgeCombine::CreateTexture);
  Object().Get<Camera>()->EventPostRender.Subscribe(*this, &EdgeCombine::Combine);
}

void EdgeCombine::OnDisable() {
  Screen::EventResized().Unsubscribe(*this);
  Object().Get<Camera>()->EventPostRender.Unsubscribe(*this);
  if (!_edgeCamera) return;
  _edgeCamera->SetEnabled(false);
  _edgeCamera->TargetTexture = nullptr;
}

void EdgeCombine::CreateTexture() {
  const glm::ivec2 screen = Screen::Pixels();
  const glm::ivec2 size = screen.x >= MIN_WIDTH ? glm::ivec2(glm::dvec2(screen) * WIDE_SCALE)
                                                : screen * MIN_WIDTH / screen.x;
  _edgeCamera->TargetTexture = RenderTexture::Create(size.x, size.y);
}

void EdgeCombine::RecreateAtScale(float scale) {
  const glm::ivec2 size(Screen::Size() * scale);
  _edgeCamera->TargetTexture = RenderTexture::Create(size.x, size.y);
}

void EdgeCombine::Combine() {
  const auto area = _edgeCamera->ReplacedArea();
  if (!area) return;
  _material->SetTexture("_EdgeTexture", _edgeCamera->TargetTexture);
  Graphics::Blit(nullptr, nullptr, _material.get(), {area->Min - MARGIN, area->Max + MARGIN});
}

}  // namespace perch
