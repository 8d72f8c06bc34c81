/*
 * Sizes and places a canvas, has it drawn, and converts points between the world and the screen.
 * Awake adds the renderer, and for a screen canvas makes sure that the shared Overlay camera
 * exists. While enabled, the canvas is listed with the Pointer. Fit follows the screen's size and
 * the camera, but leaves a canvas in world space alone.
 */
#include "engine/ui/canvas.h"

#include <utility>

#include "engine/app.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_rect.h"

namespace perch {
namespace {

// The camera that draws every screen canvas, after all other cameras, and sees nothing else.
struct Overlay {
  static void Ensure() {
    Ref<Camera>& camera = App::Current().Get<Overlay>().View;
    // The first screen canvas makes the camera and later ones share it. Its mask of 0 lets in no
    // layers; screen canvases are drawn because CanvasRenderer::IsSeenBy compares the camera
    // itself.
    if (camera) return;
    camera = World::Current()
                 .Persistent()
                 .AddChild("Overlay", {0, 0, -500})
                 .Add<Camera>({.orthographic = true,
                               .orthographicSize = Canvas::REFERENCE_SIZE.y / 2,
                               .minAspect = Canvas::REFERENCE_SIZE.x / Canvas::REFERENCE_SIZE.y,
                               .depth = 1000,
                               .cullingMask = 0,
                               .clear = false});
  }

  Ref<Camera> View;
};

class CanvasRenderer : public Renderer {
public:
  explicit CanvasRenderer(const Canvas& canvas) : _canvas(canvas) {}

  bool IsSeenBy(const Camera& camera) const override {
    switch (_canvas.Space()) {
      case CanvasSpace::Screen: return &camera == App::Current().Get<Overlay>().View.Get();
      case CanvasSpace::Camera: return &camera == _canvas.WorldCamera();
      default: return Renderer::IsSeenBy(camera);
    }
  }

  void Draw(DrawList& list, const Camera&) override { UiPainter(list).Paint(Object()); }

private:
  // Held by reference, so the canvas must outlive its renderer.
  const Canvas& _canvas;
};

float PixelsPerUnit(Vec2 screenSize) {
  const Vec2 ratio = screenSize / Canvas::REFERENCE_SIZE;
  // The smaller ratio lets the whole reference area fit, and the other axis gains room. If the
  // reference were 100 by 200, a screen of 300 by 400 would give ratios of 3 and 2, so 2 pixels
  // per unit and a canvas of 150 by 200.
  return std::min(ratio.x, ratio.y);
}

}  // namespace

Canvas::Canvas(Settings settings) : _settings(settings), _camera(settings.camera) {}

Vec2 Canvas::SizeFor(Vec2 screenSize) { return screenSize / PixelsPerUnit(screenSize); }

void Canvas::Awake() {
  _renderer = Object().Add<CanvasRenderer>(*this);
  // Hands the order from the settings to the renderer, which has only just been made.
  SetSortingOrder(SortingOrder());
  if (Space() == CanvasSpace::Screen) Overlay::Ensure();
  Fit();
}

void Canvas::OnEnable() {
  App::Current().Get<Pointer>()._canvases.push_back(this);
  _renderer->SetEnabled(true);
  Fit();
}

void Canvas::OnDisable() {
  std::erase(App::Current().Get<Pointer>()._canvases, this);
  if (_renderer) _renderer->SetEnabled(false);
}

void Canvas::SetSortingOrder(int order) {
  _settings.sortingOrder = order;
  if (_renderer) _renderer->SortingOrder = order;
}

Camera* Canvas::WorldCamera() const {
  // Null tells the callers to do without a camera and reckon from the middle of the screen.
  if (Space() == CanvasSpace::Screen) return nullptr;
  return _camera ? _camera.Get() : Camera::Main();
}

void Canvas::SetWorldCamera(Camera* camera) { _camera = camera; }

Vec2 Canvas::Size() const {
  const UiRect* rect = Object().Get<UiRect>();
  return Space() == CanvasSpace::World && rect ? rect->Size() : SizeFor(Screen::Size());
}

float Canvas::ScaleFactor() const { return PixelsPerUnit(Screen::Size()); }

void Canvas::Fit() {
  if (Space() == CanvasSpace::World) return;
  // Remembers the new size while comparing it with the old, so the rect is touched only when the
  // size changes.
  if (const Vec2 size = SizeFor(Screen::Size()); std::exchange(_fittedTo, size) != size) {
    UiRect* rect = Object().Get<UiRect>();
    (rect ? *rect : Object().Add<UiRect>()).SetSize(size);
  }
  const Camera* camera = WorldCamera();
  Vec3 position(0);
  // GLM takes w first, so this is no rotation. A canvas without a camera sits at the origin, which
  // WorldToScreen counts on.
  Quat rotation(1, 0, 0, 0);
  if (camera) {
    position = camera->ViewportToWorldPoint({0.5f, 0.5f, _settings.planeDistance});
    rotation = camera->Object().Rotation();
    // Scales the canvas to the height of the view at that distance: a view 10 high and a canvas
    // 1000 high give 0.01.
    Object().SetLocalScale(camera->ViewSize(_settings.planeDistance).y / _fittedTo.y);
  }
  if (Object().Position() != position) Object().SetPosition(position);
  if (Object().Rotation() != rotation) Object().SetRotation(rotation);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  if (const Camera* camera = WorldCamera()) return camera->WorldToScreenPoint(world);
  // The origin is the middle of the screen. At 2 pixels per unit on a screen of 800 by 600, (10,
  // 20) becomes (420, 340), and ScreenToWorld undoes the same steps.
  return Vec2(world) * ScaleFactor() + Vec2(Screen::Size()) / 2.f;
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  const Camera* camera = WorldCamera();
  if (!camera) return {(screenPoint - Vec2(Screen::Size()) / 2.f) / ScaleFactor(), 0};
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  const Vec3 normal = Object().Forward();
  // Finds how far along the ray the canvas plane lies. From the origin straight along z to a
  // canvas at z = 10, that is 10. The normal appears above and below the line, so which way it
  // faces does not matter.
  return ray.At(glm::dot(Object().Position() - ray.Origin, normal) /
                glm::dot(ray.Direction, normal));
}

}  // namespace perch
