#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace perch {

class Gpu;
class ImageEffect;
class SceneObject;

// Knows every camera and renderer of a game, and draws its frames.
class RenderSystem {
public:
  struct Statistics {
    int DrawCalls = 0;
    int Triangles = 0;
  };

  // Starts to use the OpenGL ES 3 context that is current. Until then nothing is drawn.
  void Attach();

  void Draw();
  // Loads the pages of all sprites below an object, shown or not, one in each drawn frame once the
  // object has had a moment to open. A scene does this as it opens, so that no pan stumbles over a
  // page later; what it shows first is loaded by being drawn. The pages of earlier scenes are
  // freed.
  void Preload(const SceneObject& root);
  // What was last drawn to the screen. Call it before the buffers are swapped.
  Image Capture();
  // Waits until the card has done all that it was given.
  void Finish();
  // What the last frame took. It is counted with no context too.
  const Statistics& LastFrame() const { return _statistics; }

  const std::shared_ptr<Gpu>& Device() const { return _gpu; }

private:
  friend class Camera;
  friend class ImageEffect;
  friend class Renderer;

  struct Queued {
    int order;
    float distance;
    size_t slot;
    Renderer* renderer;
  };

  void Render(Camera& camera);
  void Collect(const Camera& camera);
  void Paint(const Camera& camera);
  void PaintThroughEffects(const Camera& camera);
  void Submit(const DrawList& list, const Camera& camera, const Shader* replacement);
  RenderTexture* Scratch(size_t which, Vec2 size);
  void DropDeadRenderers();

  // Components share these lists, so that they may outlive the system as the game closes. A dead
  // renderer leaves a gap until the next tidying, which keeps the rest in the order of their
  // making.
  std::shared_ptr<std::vector<Renderer*>> _renderers = std::make_shared<std::vector<Renderer*>>();
  std::shared_ptr<std::vector<Camera*>> _cameras = std::make_shared<std::vector<Camera*>>();
  std::shared_ptr<std::vector<ImageEffect*>> _allEffects =
      std::make_shared<std::vector<ImageEffect*>>();

  std::shared_ptr<Gpu> _gpu;
  std::vector<Camera*> _drawing;
  std::vector<Queued> _queue;
  std::vector<ImageEffect*> _effects;
  std::array<RenderTexturePtr, 2> _scratch;
  std::vector<TexturePtr> _toPreload;
  float _preloadFrom = 0;
  DrawList _list;
  Statistics _statistics;
};

}  // namespace perch
