/*
 * Turns the active cameras into a frame. For each one, Render gathers the visible renderers into a
 * single sorted draw list, points the card at the camera's target, and paints either straight into
 * it or through the image effects on the camera's object. The queue, the list and the scratch
 * textures are shared by all cameras and refilled for each, so nothing in them may be kept from
 * one camera to the next. Without a Gpu, lists are still built and counted.
 */
#include "engine/render/render_system.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/render/areas.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/gpu.h"
#include "engine/render/grain.h"
#include "engine/render/image_effect.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/time.h"

namespace perch {
namespace {

// A scene opens behind a wipe, in its busiest frames; its other views cannot be reached before the
// wipe has gone.
constexpr float PRELOAD_DELAY = 0.5f;

Rect ScreenArea() { return {Screen::Offset(), Screen::Offset() + Screen::Pixels()}; }

// The box around the list's corners, as fractions of the view: a clip x of -0.5 with a w of 1
// becomes (-0.5 + 1) / 2 = 0.25. An empty list has no area.
std::optional<Rect> AreaOf(const DrawList& list, const Camera& camera) {
  if (list.Corners().empty()) return std::nullopt;
  const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  Rect area{Vec2(1), Vec2(0)};
  for (const DrawList::Corner& corner : list.Corners()) {
    const Vec4 clip = viewProjection * Vec4(corner.Position, 1);
    const Vec2 point = (Vec2(clip) / clip.w + 1.0f) / 2.0f;
    area = {glm::min(area.Min, point), glm::max(area.Max, point)};
  }
  return area;
}

}  // namespace

void RenderSystem::Attach() { _gpu = std::make_shared<Gpu>(); }

void RenderSystem::Draw() {
  _statistics = {};
  _drawing.clear();
  for (Camera* camera : *_cameras) {
    if (!camera->ActiveAndEnabled()) continue;
    // upper_bound puts a camera after those of equal depth, so ties keep the order of the camera
    // list.
    _drawing.insert(std::ranges::upper_bound(_drawing, camera->Depth, {}, &Camera::Depth), camera);
  }
  if (_gpu) _gpu->ClearWindow();
  for (Camera* camera : _drawing) Guarded([&] { Render(*camera); });

  // This follows the cameras, so that a page which they have just uploaded drops out and does not
  // use up this frame's one load.
  std::erase_if(_toPreload, [](const TexturePtr& page) { return page->IsUploaded(); });
  if (_gpu && !_toPreload.empty() && Time::UnscaledNow() >= _preloadFrom) {
    _gpu->Load(*_toPreload.back());
  }
}

void RenderSystem::Preload(const SceneObject& root) {
  _toPreload.clear();
  _preloadFrom = Time::UnscaledNow() + PRELOAD_DELAY;
  for (const SpriteRenderer* renderer : root.GetAllInChildren<SpriteRenderer>(true)) {
    const SpritePtr& sprite = renderer->GetSprite();
    if (sprite && std::ranges::count(_toPreload, sprite->Page) == 0)
      _toPreload.push_back(sprite->Page);
  }
  Assets::ReleasePagesExcept(_toPreload);
}

Image RenderSystem::Capture() {
  if (!_gpu) return {};
  const Gpu::Redirect screen(*_gpu, {nullptr, ScreenArea(), ScreenArea()});
  return _gpu->Read();
}

void RenderSystem::Finish() {
  if (_gpu) _gpu->Finish();
}

void RenderSystem::Render(Camera& camera) {
  // Shares ownership, so the texture lasts until the end of the drawing even if the camera is
  // given another meanwhile.
  const RenderTexturePtr picture = camera.TargetTexture;
  const Rect whole = picture ? Rect{{0, 0}, picture->Size()} : ScreenArea();
  const Rect viewport = Within(whole, camera.ViewportRect);
  if (!viewport.Overlaps(whole)) return;
  Collect(camera);
  if (camera._replacement) camera._replacedArea = AreaOf(_list, camera);

  // Lives until Render returns, so handlers of EventPostRender still run with this camera's target
  // in place.
  std::optional<Gpu::Redirect> target;
  if (_gpu)
    target.emplace(*_gpu, Gpu::Target{picture.get(), viewport, Intersection(viewport, whole)});
  _effects.clear();
  for (ImageEffect* effect : *_allEffects) {
    if (!_gpu || !effect->ActiveAndEnabled() || &effect->Object() != &camera.Object()) continue;
    if (effect->CheckResources()) _effects.push_back(effect);
  }
  if (_effects.empty()) {
    Paint(camera);
  } else {
    PaintThroughEffects(camera);
  }
  camera.EventPostRender.Raise();
}

void RenderSystem::Collect(const Camera& camera) {
  const Vec3 eye = camera.Object().Position(), forward = camera.Object().Forward();
  _queue.clear();
  for (Renderer* renderer : *_renderers) {
    if (!renderer || !renderer->ActiveAndEnabled() || !renderer->IsSeenBy(camera)) continue;
    // Rounding keeps things that lie in one plane from changing places as they turn.
    const float distance =
        std::round(glm::dot(renderer->Object().Position() - eye, forward) * 2e4f);
    _queue.push_back({renderer->SortingOrder, distance, renderer->_slot, renderer});
  }
  // Slots are unique, so no two entries tie and the order is the same in each frame. At distances
  // 5.00001 and 5.00002 both round to 100000, and the renderer with the lower slot is painted
  // first.
  std::ranges::sort(_queue, [](const Queued& a, const Queued& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.distance != b.distance ? a.distance > b.distance : a.slot < b.slot;
  });

  _list.Reset(camera.ProjectionMatrix() * camera.ViewMatrix());
  _list.RequireTag(camera._replacementTag);
  for (const Queued& queued : _queue) queued.renderer->Draw(_list, camera);
}

void RenderSystem::Paint(const Camera& camera) {
  if (_gpu && camera.Clears) _gpu->Clear(camera.BackgroundColor);
  Submit(_list, camera, camera._replacement);
  // Command buffers go on top of the list, and keep their own shaders even when the camera has a
  // replacement.
  for (const auto& buffer : camera._commandBuffers) Submit(buffer->List(), camera, nullptr);
}

void RenderSystem::PaintThroughEffects(const Camera& camera) {
  // Whole pixels, because textures are created with int sizes: a height of 720.5 would be cut to
  // 720, and Scratch would make a new texture at each call.
  const Vec2 size = glm::round(camera.PixelRect().Size());
  RenderTexture* source = Scratch(0, size);
  // A camera that does not clear paints over what is already there, so the effects must be given
  // that too.
  if (!camera.Clears) _gpu->CopyTo(*source);
  {
    const Gpu::Redirect redirect(*_gpu, *source);
    Paint(camera);
  }
  // The two textures take turns. With three effects the scene is painted into 0, then the passes
  // go from 0 to 1, from 1 to 0, and from 0 to null, which stands for the camera's own target. The
  // inner redirect must have ended by then.
  for (size_t i = 0; i < _effects.size(); ++i) {
    RenderTexture* destination = i + 1 < _effects.size() ? Scratch((i + 1) % 2, size) : nullptr;
    _effects[i]->OnRenderImage(std::exchange(source, destination), destination);
    ++_statistics.DrawCalls;
  }
}

void RenderSystem::Submit(const DrawList& list, const Camera& camera, const Shader* replacement) {
  _statistics.DrawCalls += list.Batches().size();
  _statistics.Triangles += list.Indices().size() / 3;
  if (!_gpu) return;
  // Never below 1. On a screen twice as high as GRAIN_SCREEN_HEIGHT it is 2, which halves the
  // paper scale given to the card; a camera with a target texture uses 1.
  const float speck =
      camera.TargetTexture ? 1 : std::max(1.0f, Screen::Size().y / GRAIN_SCREEN_HEIGHT);
  _gpu->Draw(list, {camera.ProjectionMatrix() * camera.ViewMatrix(),
                    camera.PixelRect().Height() / camera.ViewSize(1).y / speck, replacement});
}

// The pointer holds until a call for the same index asks for another size, which replaces the
// texture.
RenderTexture* RenderSystem::Scratch(size_t which, Vec2 size) {
  RenderTexturePtr& texture = _scratch[which];
  if (!texture || texture->Size() != size) texture = RenderTexture::Create(size.x, size.y);
  return texture.get();
}

void RenderSystem::DropDeadRenderers() {
  // The gaps must go first, as the loop follows each pointer. Afterwards each slot is again the
  // renderer's index in the list, which its destructor relies on to clear the right entry.
  std::erase(*_renderers, nullptr);
  for (size_t slot = 0; Renderer * renderer : *_renderers) renderer->_slot = slot++;
}

}  // namespace perch
