#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

// Looks along its object's +z. Enabled cameras draw in order of depth, the lowest first.
//
// A screen point is in pixels and a viewport point in fractions of the camera's rectangle, both
// from the bottom left. The z of either is the distance in front of the camera.
class Camera : public Component {
public:
  struct Settings {
    bool orthographic = false;
    float fieldOfView = 60;
    float orthographicSize = 5;
    float minAspect = 0;
    float nearClip = 0.1f;
    float farClip = 1000;
    float depth = 0;
    std::uint32_t cullingMask = ~0u;
    bool clear = true;
    Color background{0, 0, 0, 1};
  };

  Camera();
  explicit Camera(const Settings& settings);
  ~Camera() override;

  // The enabled camera whose object is tagged "MainCamera".
  static Camera* Main();

  Rect PixelRect() const;
  void SetPixelRect(Rect pixels);
  float Aspect() const;
  // The width and height of what is seen at a distance.
  Vec2 ViewSize(float distance = 0) const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ViewportPointToRay(Vec2 viewport) const;

  // Draws now, even when disabled or in a step that is not shown.
  void Render();
  void AddCommandBuffer(std::shared_ptr<CommandBuffer> buffer);
  void RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer);
  // Draws every material that carries the tag (or every one, for no tag) with this shader in place
  // of its own, and nothing else.
  void SetReplacementShader(const Shader& shader, std::string tag);
  void ResetReplacementShader();
  // The part of its view, in fractions, that it last drew in with a replacement shader. An effect
  // can spare itself the rest.
  std::optional<Rect> ReplacedArea() const { return _replacedArea; }

  bool Orthographic;
  // Degrees from the bottom of the view to the top.
  float FieldOfView;
  // Half the height of the view.
  float OrthographicSize;
  // In a view narrower than this, the camera keeps the width that it would see at this aspect, and
  // sees more above and below.
  float MinAspect;
  float NearClip;
  float FarClip;
  float Depth;
  std::uint32_t CullingMask;
  // Whether it first fills its rectangle with the background, or draws over what is there.
  bool Clears;
  Color BackgroundColor;
  Rect ViewportRect{{0, 0}, {1, 1}};
  // Takes the place of the aspect of its rectangle.
  std::optional<float> FixedAspect;
  // Empty for the screen.
  RenderTexturePtr TargetTexture;

  Event<> EventPostRender;

private:
  friend class RenderSystem;

  Vec2 TargetSize() const;

  std::shared_ptr<std::vector<Camera*>> _all;
  std::vector<std::shared_ptr<CommandBuffer>> _commandBuffers;
  const Shader* _replacement = nullptr;
  std::string _replacementTag;
  std::optional<Rect> _replacedArea;
};

}  // namespace perch
