#pragma once

#include "engine/math/math.h"
#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

enum class CanvasSpace {
  Screen,  // Over everything that cameras draw, and after their image effects.
  Camera,  // Fills a camera's view, and is sorted among its sprites.
  World    // Stays where its object is, at the size of its rectangle, like a sprite.
};

// The root of an interface. It draws the graphics below it, parents first and then children in
// their order. A screen or camera canvas shows at least REFERENCE_SIZE units, with the origin in
// the middle and y up: a tall window adds height and a wide one width. Canvases do not nest.
class Canvas : public Component {
public:
  static constexpr Vec2 REFERENCE_SIZE{1200, 1200 * 16 / 9.f};

  struct Settings {
    int sortingOrder = 0;
    CanvasSpace space = CanvasSpace::Screen;
    Camera* camera = nullptr;  // The main camera when left out.
    float planeDistance = 1;   // How far in front of its camera a camera canvas lies.
  };

  Canvas() = default;
  explicit Canvas(Settings settings);

  // The size of a screen canvas in a window of so many pixels.
  static Vec2 SizeFor(Vec2 screenSize);

  CanvasSpace Space() const { return _settings.space; }
  int SortingOrder() const { return _settings.sortingOrder; }
  void SetSortingOrder(int order);
  // Null for a screen canvas, whatever it is given.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);

  Vec2 Size() const;
  // Pixels to a unit, for a screen or camera canvas.
  float ScaleFactor() const;

  // Between pixels from the window's bottom left and the points at which the canvas's objects are.
  Vec2 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec2 screenPoint) const;

  // Takes the window's shape and the camera's place. This happens by itself in every step.
  void Fit();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Fit(); }

private:
  Settings _settings;
  Ref<Camera> _camera;
  Ref<Renderer> _renderer;
  Vec2 _fittedTo{0};
};

}  // namespace perch
