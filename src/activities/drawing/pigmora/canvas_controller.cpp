/*
 * Keeps the picture that brushes paint on and shows it on a quad, with an outline layer for pages
 * that have one. Setting a page rebuilds what depends on it: the picture, the layers, the
 * collider, the print camera and the undo history. The picture comes first because the others use
 * it. A page must be set before the history is asked for.
 */
#include "activities/drawing/pigmora/canvas_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/screen.h"

namespace perch::pigmora {
namespace {

constexpr size_t MAX_CACHED_MATERIALS = 5;

}  // namespace

CanvasController::CanvasController(Settings settings, CanvasCameraController& camera)
    : _settings(std::move(settings)), _camera(camera) {}

void CanvasController::Awake() {
  // The clearing waits a frame because the picture is only made further down, when the page is
  // set.
  if (_settings.forceClearOnStart) ClearOnStart();
  // An alpha strictly between 0 and 1 is replaced by full transparency; exactly 0 or 1 passes
  // unchanged.
  if (Color& background = _settings.defaultBGColor; background.a > 0 && background.a < 1) {
    Log::Warning(
        "You can use only opaque color (a=1.0f) or totaly transparent (color = (0,0,0,0)). As your "
        "alpha is less than 1 i'll change Default BG color to (0,0,0,0)");
    background = Color(0);
  }
  const auto& selected = AppData::Get().SelectedPageConfig;
  if (!selected && !Page()) {
    return Log::Error(
        "You have to provide page config for this component or set AppData.SelectedPageConfig");
  }
  SetActivePageConfig(selected ? selected : Page());
}

Routine CanvasController::ClearOnStart() {
  co_await NextFrame();
  ClearCanvas();
}

void CanvasController::SetActivePageConfig(std::shared_ptr<PageConfig> page) {
  _settings.pageConfig = std::move(page);
  _size = Page()->GetSize();
  // Rounded up, so a page with a fractional size still gets whole pixels: 750.4 becomes 751.
  const Vec2 pixels = glm::ceil(RenderTextureSize());
  // The picture is shown smaller than it is, so it is filtered: crayon would glitter otherwise.
  _picture = RenderTexture::Create(pixels.x, pixels.y, {.smooth = true});
  _restored = false;

  // A plain page gives null here, which leaves it without regions and hides an outline left by the
  // page before.
  auto* advanced = dynamic_cast<AdvancedPageConfig*>(Page().get());
  _regionTexture = advanced ? advanced->RegionTexture() : nullptr;
  ShowLayer(_backLayer, "BackLayer", _settings.backLayerOffset, _picture,
            _settings.defaultBGColor.a >= 1);
  ShowLayer(_outlineLayer, "Outline", _settings.outlineLayerOffset,
            advanced ? advanced->OutlineTexture() : nullptr, false);
  if (!_backLayer->Get<BoxCollider>()) _backLayer->Add<BoxCollider>();
  _backLayer->Get<BoxCollider>()->Size = {_size, 10};
  _backLayer->Tag = CANVAS_TAG;

  // The camera takes the new picture as its target, so the picture must exist by now. Replacing
  // the undo manager drops the steps of the former page.
  _camera->Init(*this);
  _undoManager.emplace(_picture, _settings.historySize);
  OnPageChange.Raise(*Page());
}

Vec2 CanvasController::RenderTextureSize() const {
  const float side = std::max(Screen::Width(), Screen::Height());
  // Only the width is compared, with the longer side of the screen. On a side of 1000, a canvas of
  // 2000 by 1500 gets a picture of 1000 by 750, while _size and the quad stay as they were.
  if (!_settings.limitToScreen || _size.x <= side) return _size;
  Log::Info("im on slow mobile. Limit canvas size to the screen size");
  return {side, _size.y * side / _size.x};
}

// With no texture the layer is hidden, or never made.
void CanvasController::ShowLayer(Ref<SceneObject>& layer, const char* name, float offset,
                                 const TexturePtr& texture, bool opaque) {
  // The object and its material are made once. Later pages change only the mesh, the texture and
  // whether the layer shows.
  if (!layer && texture) {
    layer = Object().AddChild(name, {0, 0, offset}).SetLayer(_settings.canvasLayer);
    layer->Add<MeshRenderer>(nullptr,
                             Material::Create(opaque ? "Unlit/Texture" : "Unlit/Transparent"));
  }
  if (!layer) return;
  auto& renderer = *layer->SetActive(texture != nullptr).Get<MeshRenderer>();
  renderer.SharedMesh = Mesh::Quad(_size);
  renderer.SharedMaterial()->SetTexture("_MainTex", texture);
}

bool CanvasController::InputBoundsContain(Vec2 worldPoint) const {
  // The margin counts on both sides, hence the doubling: a width of 100 with a margin of 5 accepts
  // 110.
  return Rect::Around(Object().Position(), _size + 2 * _settings.inputTresholdMargin)
      .Contains(worldPoint);
}

MaterialPtr CanvasController::RegionMaterial(const MaterialPtr& brushMaterial) {
  for (const CachedMaterial& cached : _materialCache) {
    if (cached.brush == brushMaterial && cached.region == _regionTexture) return cached.material;
  }
  // The oldest entry goes first, even if it was used a moment ago, because a hit does not move its
  // entry.
  if (_materialCache.size() == MAX_CACHED_MATERIALS) _materialCache.pop_front();
  // The region texture is set on a clone, so the brush's own material stays free of it and can
  // serve other pages.
  _materialCache.push_back({brushMaterial, _regionTexture, brushMaterial->Clone()});
  _materialCache.back().material->SetTexture("_RegionTex", _regionTexture);
  return _materialCache.back().material;
}

UndoManager& CanvasController::History() {
  // A snapshot must hold all that has been stamped so far.
  Restore();
  // Printing now, rather than waiting for LateUpdate, also carries out a clear that has been
  // requested.
  _camera->Print();
  return _undoManager.value();
}

}  // namespace perch::pigmora
