#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace perch {

// Triangles in the order in which they are painted. Neighbours with one material, texture and clip
// become one draw call. The list does not own materials or textures: they must outlive the frame.
class DrawList {
public:
  struct Corner {
    Vec3 Position;
    Vec2 Uv;
    Color Tint;
    Vec2 Local;
    // The place on the paper, in world units, that the grain is read from.
    Vec2 Paper;
  };

  struct Batch {
    const Material* Paint;
    Texture* Picture;
    // Fractions of the camera's view.
    std::optional<Rect> Clip;
    std::uint32_t First, Count;
  };

  // Empties the list. With a view, what lies wholly outside it is left out.
  void Reset(std::optional<Mat4> viewProjection = std::nullopt);

  // Until the next Reset, takes only the materials that carry this tag.
  void RequireTag(std::string_view tag) { _tag = tag; }

  // With no texture, the material's "_MainTex" is used, or else white.
  void Add(const Material& material, Texture* texture, std::span<const Vertex> vertices,
           std::span<const VertexIndex> triangles, const Mat4& toWorld, Color tint = {1, 1, 1, 1});
  // Takes four vertices for each quad, in order around it.
  void AddQuads(const Material& material, Texture* texture, std::span<const Vertex> vertices,
                const Mat4& toWorld, Color tint = {1, 1, 1, 1});
  void AddSprite(const Material& material, const Sprite& sprite, const Mat4& toWorld, Color tint);
  // Fits the sprite's frame to `area`. The borders of a sliced one are scaled by `borderScale`
  // alone: PixelsPerUnit makes a pixel of the drawing one unit of a canvas.
  void AddSprite(const Material& material, const Sprite& sprite, const Mat4& toWorld, Color tint,
                 Rect area, float borderScale = 1);

  // Until the matching PopClip, shows only what falls in the upright box around this rectangle.
  void PushClip(Rect area, const Mat4& toWorld);
  void PopClip();

  bool IsInView(Rect area, const Mat4& toWorld) const;
  bool IsInView(std::span<const Vertex> vertices, const Mat4& toWorld) const;
  std::span<const Corner> Corners() const { return _corners; }
  std::span<const std::uint32_t> Indices() const { return _indices; }
  std::span<const Batch> Batches() const { return _batches; }

private:
  // Adds the corners and makes room in a batch for the indices, unless nothing would show.
  bool Begin(const Material& material, Texture* texture, std::span<const Vertex> vertices,
             size_t indexCount, const Mat4& toWorld, Color tint);

  std::optional<Mat4> _viewProjection;
  std::string_view _tag;
  std::vector<Corner> _corners;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<Rect> _clips;
};

}  // namespace perch
