#pragma once

#include <map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/program.h"

namespace perch {

// The OpenGL ES 3 side of drawing. It lives no longer than its context, and textures that outlive
// it know not to call the context again.
class Gpu : public std::enable_shared_from_this<Gpu> {
public:
  struct Target {
    // Null for the window.
    RenderTexture* Picture = nullptr;
    Rect Viewport;
    // The part of the viewport that may be drawn on.
    Rect Limit;
  };

  struct View {
    Mat4 ViewProjection{1};
    // Specks of grain in one world unit, at a distance of one.
    float PaperScale = 1;
    const Shader* Replacement = nullptr;
  };

  // Draws into another target for a while.
  class Redirect {
  public:
    Redirect(Gpu& gpu, const Target& target);
    Redirect(Gpu& gpu, RenderTexture& whole);
    Redirect(const Redirect&) = delete;
    ~Redirect() { _gpu.Aim(_before); }

  private:
    Gpu& _gpu;
    Target _before;
  };

  Gpu();
  Gpu(const Gpu&) = delete;
  ~Gpu();

  // The device of the current game, or null if it has none.
  static Gpu* Current();

  void Clear(Color colour);
  void ClearWindow();
  void Draw(const DrawList& list, const View& view);
  void Blit(Texture* source, const Material& material, Rect area = {{0, 0}, {1, 1}});
  // These take the target's viewport.
  Image Read();
  void CopyTo(RenderTexture& copy);
  void Load(Texture& texture);
  void Finish();

private:
  void Aim(const Target& target);
  void SetProperties(const Program& program, const Shader& shader, const DrawList::Batch& batch);
  void Bind(Texture& texture, int unit);

  std::map<const Shader*, Program> _programs;
  TexturePtr _white;
  TexturePtr _grain;
  DrawList _blit;
  Target _target;
  unsigned _vertexArray = 0;
  unsigned _buffers[2]{};
};

}  // namespace perch
