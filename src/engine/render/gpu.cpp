/*
 * Draws lists of triangles through OpenGL ES 3. Aim sets the current target, for a while by way of
 * a Redirect, and drawing, clearing, reading and copying work on that target. Draw uploads a whole
 * list, then sets the program, blending, uniforms and clip for each batch. Textures reach the GPU
 * in Bind, when they are first needed. The vertex array and buffers bound in the constructor must
 * stay bound, since Draw uploads without binding them.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/app.h"
#include "engine/render/areas.h"
#include "engine/render/grain.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"

namespace perch {
namespace {

// Uploads happen on a unit that no shader reads, so that they never disturb a draw's textures.
constexpr int SPARE_UNIT = 15;

glm::ivec4 Pixels(Rect area) {
  // Rounds the edges rather than the size, so that neighbours meet: 0 to 10.5 and 10.5 to 20
  // become widths of 11 and 9. GL refuses a negative size and would keep the old box, hence the
  // zero.
  const glm::ivec2 min = glm::round(area.Min), max = glm::round(area.Max);
  return {min, glm::max(max - min, 0)};
}

void Scissor(Rect area) {
  const auto box = Pixels(area);
  glScissor(box.x, box.y, box.z, box.w);
}

// Colours are expected to be multiplied by their alpha already, so the source factor is one in the
// default case.
void SetBlend(Shader::Blend blend) {
  if (blend == Shader::Blend::Off) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  switch (blend) {
    // Adds light but leaves the target's alpha as it was, so a colour can end up above its alpha.
    case Shader::Blend::Add: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case Shader::Blend::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void SetValue(const Program::Uniform& uniform, Vec4 value) {
  switch (uniform.Type) {
    case GL_FLOAT: return glUniform1fv(uniform.Location, 1, &value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.Location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.Location, 1, &value.x);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.Location, 1, &value.x);
    default: return;
  }
}

}  // namespace

// The old target is saved before Aim overwrites it.
Gpu::Redirect::Redirect(Gpu& gpu, const Target& target) : _gpu(gpu), _before(gpu._target) {
  gpu.Aim(target);
}

Gpu::Redirect::Redirect(Gpu& gpu, RenderTexture& whole)
    : Redirect(gpu, {&whole, {{0, 0}, whole.Size()}, {{0, 0}, whole.Size()}}) {}

Gpu::Gpu() : _white(Texture::FromImage(Image(1, 1, Color(1)), {})), _grain(MakeGrain()) {
  using Corner = DrawList::Corner;
  glGenVertexArrays(1, &_vertexArray);
  // Bound first, because the vertex array records the index buffer and the attribute layout that
  // follow.
  glBindVertexArray(_vertexArray);
  glGenBuffers(2, _buffers);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  const std::pair<int, size_t> attributes[] = {{3, offsetof(Corner, Position)},
                                               {2, offsetof(Corner, Uv)},
                                               {4, offsetof(Corner, Tint)},
                                               {2, offsetof(Corner, Local)},
                                               {2, offsetof(Corner, Paper)}};
  // Locations count up from 0 in this order, so a shader's inputs must match it.
  for (GLuint location = 0; const auto& [floats, offset] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Corner),
                          reinterpret_cast<const void*>(offset));
  }
  // Rows of pixels are packed, with no padding to four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
}

Gpu::~Gpu() {
  glDeleteBuffers(2, _buffers);
  glDeleteVertexArrays(1, &_vertexArray);
}

Gpu* Gpu::Current() { return App::Current().Get<RenderSystem>().Device().get(); }

void Gpu::Aim(const Target& target) {
  _target = target;
  RenderTexture* picture = target.Picture;
  // Gives the picture its texture name, which the framebuffer below attaches.
  if (picture) Bind(*picture, SPARE_UNIT);
  if (picture && !picture->_framebuffer) {
    glGenFramebuffers(1, &picture->_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, picture->_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->_name, 0);
    // A new picture's content is undefined, so it starts transparent. A clear obeys the scissor
    // box, which may still be that of another target.
    Scissor({{0, 0}, picture->Size()});
    Clear(Color(0));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, picture ? picture->_framebuffer : 0);
  const auto box = Pixels(target.Viewport);
  glViewport(box.x, box.y, box.z, box.w);
  Scissor(target.Limit);
}

void Gpu::Clear(Color colour) {
  // Multiplied by alpha to suit the blending: (1, 0.5, 0) at alpha 0.5 is stored as (0.5, 0.25,
  // 0).
  glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearWindow() {
  const Redirect window(*this, Target{});
  // A clear ignores the viewport but not the scissor test, which would keep it from the whole
  // window.
  glDisable(GL_SCISSOR_TEST);
  Clear({0, 0, 0, 1});
  glEnable(GL_SCISSOR_TEST);
}

void Gpu::Draw(const DrawList& list, const View& view) {
  if (list.Batches().empty()) return;
  glBufferData(GL_ARRAY_BUFFER, list.Corners().size_bytes(), list.Corners().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(),
               GL_STREAM_DRAW);
  for (const DrawList::Batch& batch : list.Batches()) {
    const Shader& shader = view.Replacement ? *view.Replacement : batch.Paint->GetShader();
    // Programs are kept by the shader's address and built on first use.
    const Program& program = _programs.try_emplace(&shader, shader).first->second;
    // A batch whose program has no name is left out, and the rest are still drawn.
    if (!program.Name) continue;
    glUseProgram(program.Name);
    glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, &view.ViewProjection[0][0]);
    glUniform1f(program.PaperScale, view.PaperScale / GRAIN_SIZE);
    SetBlend(shader.Blending());
    SetProperties(program, shader, batch);

    // The clip is in fractions of the viewport: 0.25 to 0.75 of one 800 wide is 200 to 600. It
    // never reaches past the target's limit.
    if (batch.Clip) Scissor(Intersection(_target.Limit, Within(_target.Viewport, *batch.Clip)));
    // GL wants the offset in bytes, so a batch that starts at index 6 begins at 24.
    glDrawElements(GL_TRIANGLES, batch.Count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.First * sizeof(std::uint32_t)));
    if (batch.Clip) Scissor(_target.Limit);
  }
}

void Gpu::SetProperties(const Program& program, const Shader& shader,
                        const DrawList::Batch& batch) {
  for (const Program::Uniform& uniform : program.Uniforms) {
    // The material's own value comes first, then the shader's default, then the global one.
    const Properties::Property* property = batch.Paint->Find(uniform.Name);
    if (!property) property = shader.Defaults().Find(uniform.Name);
    if (!property) property = Shader::Globals().Find(uniform.Name);
    // A negative unit marks a uniform that is a plain value and not a texture.
    if (uniform.Unit < 0) {
      SetValue(uniform, property ? property->Value : uniform.IsTiling ? UNTILED : Vec4(0));
      continue;
    }
    Texture* texture = property ? property->Picture.get() : nullptr;
    // The batch's picture beats the material's main texture, and the grain texture cannot be
    // replaced by either.
    if (batch.Picture && uniform.Name == "_MainTex") texture = batch.Picture;
    if (uniform.Name == "grainTexture") texture = _grain.get();
    Bind(texture ? *texture : *_white, uniform.Unit);
  }
}

void Gpu::Bind(Texture& texture, int unit) {
  // Uploaded with more levels left out than is now wanted, so it is loaded again in more detail.
  // The opposite change leaves it alone.
  if (texture._skipped > texture.LevelsToSkip()) texture.Release();
  // True for a texture that was never bound, and for one whose Gpu is gone, along with the meaning
  // of its name. Both checks come before the name is read.
  if (texture._gpu.expired()) texture.Release();
  const bool first = texture._name == 0;
  if (first) {
    // Needs the Gpu to be owned by a shared pointer, so Bind cannot serve the constructor.
    texture._gpu = weak_from_this();
    glGenTextures(1, &texture._name);
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture._name);
  // The exchange stands first so that it runs for a new texture too. Otherwise the stale mark
  // would outlast the first upload and cause a second.
  if (std::exchange(texture._stale, false) || first) texture.Upload(first);
}

void Gpu::Blit(Texture* source, const Material& material, Rect area) {
  // One fraction serves as both position and texture coordinate, so a partial area reads the same
  // part of the source that it covers.
  const auto corner = [](Vec2 at) { return Vertex{{at * 2.0f - 1.0f, 0}, at, Color(1), at}; };
  const Vertex corners[] = {corner(area.Min), corner({area.Max.x, area.Min.y}), corner(area.Max),
                            corner({area.Min.x, area.Max.y})};
  // The quad is laid out in pixels, so that grain keeps its size and shape.
  const Vec3 half(_target.Viewport.Size() / 2.0f, 1);
  _blit.Reset();
  _blit.AddQuads(material, source, corners, glm::scale(Mat4(1), half));
  // Undoes the scale above. In a 1920x1080 viewport the corner (1, 1) becomes (960, 540), and here
  // (1, 1) again.
  Draw(_blit, {.ViewProjection = glm::scale(Mat4(1), 1.0f / half)});
}

Image Gpu::Read() {
  const auto box = Pixels(_target.Viewport);
  Image image(box.z, box.w);
  glReadPixels(box.x, box.y, box.z, box.w, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes());
  std::uint8_t* pixel = image.Bytes();
  for (int left = box.z * box.w; left > 0; --left, pixel += 4) {
    // A window shows its colours as they are, whatever alpha was left in it.
    if (!_target.Picture) pixel[3] = 255;
    // Alpha 0 would divide by zero, and 255 would change nothing.
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    // Divides the alpha back out: 64 at alpha 128 becomes 127. Additive drawing can leave a colour
    // above its alpha, hence the limit.
    for (int i = 0; i < 3; ++i) pixel[i] = std::min(255, pixel[i] * 255 / pixel[3]);
  }
  return image;
}

void Gpu::CopyTo(RenderTexture& copy) {
  const auto box = Pixels(_target.Viewport);
  // Read before the redirect, which changes the current target.
  const GLuint from = _target.Picture ? _target.Picture->_framebuffer : 0;
  const Redirect redirect(*this, copy);
  // Aim has bound the copy for both reading and drawing, so the reading side is turned back to the
  // source.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBlitFramebuffer(box.x, box.y, box.x + box.z, box.y + box.w, 0, 0, copy.Width(), copy.Height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Uploads ahead of the first draw, which would otherwise have to wait for it.
void Gpu::Load(Texture& texture) { Bind(texture, SPARE_UNIT); }

// Blocks until the GPU has carried out the commands given so far.
void Gpu::Finish() { glFinish(); }

}  // namespace perch
