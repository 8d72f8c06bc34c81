/*
 * Builds a camera's matrices and converts points between world, viewport and screen. ViewSize is
 * the common base: the projection, the point conversions and the rays take their extents from it,
 * so they agree on what is seen. A camera is in the RenderSystem's list for as long as it lives,
 * and Main searches that list.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app.h"
#include "engine/render/areas.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/screen.h"

namespace perch {

Camera::Camera() : Camera(Settings{}) {}

Camera::Camera(const Settings& settings)
    : Orthographic(settings.orthographic),
      FieldOfView(settings.fieldOfView),
      OrthographicSize(settings.orthographicSize),
      MinAspect(settings.minAspect),
      NearClip(settings.nearClip),
      FarClip(settings.farClip),
      Depth(settings.depth),
      CullingMask(settings.cullingMask),
      Clears(settings.clear),
      BackgroundColor(settings.background),
      _all(App::Current().Get<RenderSystem>()._cameras) {
  _all->push_back(this);
}

// The camera shares ownership of the list, so it can still take itself out if the RenderSystem is
// gone first.
Camera::~Camera() { std::erase(*_all, this); }

Camera* Camera::Main() {
  for (Camera* camera : *App::Current().Get<RenderSystem>()._cameras) {
    if (camera->Enabled() && camera->Object().ActiveInHierarchy() &&
        camera->Object().Tag == "MainCamera") {
      return camera;
    }
  }
  return nullptr;
}

Vec2 Camera::TargetSize() const { return TargetTexture ? TargetTexture->Size() : Screen::Size(); }

Rect Camera::PixelRect() const { return Within({{0, 0}, TargetSize()}, ViewportRect); }

void Camera::SetPixelRect(Rect pixels) {
  ViewportRect = {pixels.Min / TargetSize(), pixels.Max / TargetSize()};
}

float Camera::Aspect() const {
  // At least one pixel each way, so that an empty rectangle does not divide by zero.
  const Vec2 size = glm::max(PixelRect().Size(), 1.0f);
  return FixedAspect.value_or(size.x / size.y);
}

Vec2 Camera::ViewSize(float distance) const {
  const float half =
      Orthographic ? OrthographicSize : distance * std::tan(FieldOfView * DEG_TO_RAD / 2);
  const float aspect = Aspect();
  // Widens both sides by the same factor when the view is too narrow. With OrthographicSize 5,
  // MinAspect 1 and an aspect of 0.5 the factor is 2: the view is 10 wide, as at aspect 1, and 20
  // high instead of 10.
  return Vec2(aspect, 1) * 2.0f * half * std::max(1.0f, MinAspect / aspect);
}

// A camera's scale changes nothing that it sees.
Mat4 Camera::ViewMatrix() const {
  return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  // A frustum is given by its extents at the near plane. An orthographic view ignores the
  // distance.
  const Vec2 half = ViewSize(NearClip) / 2.0f;
  return Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = glm::inverse(Object().Rotation()) * (world - Object().Position());
  // In perspective the size shrinks to zero at the camera itself, where the centre is returned
  // instead of a division by zero. Behind the camera it is negative, which mirrors the point, so
  // check that z is positive before using x and y.
  const Vec2 size = ViewSize(seen.z);
  return {size.y == 0 ? Vec2(0.5f) : Vec2(seen) / size + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 seen((Vec2(viewport) - 0.5f) * ViewSize(viewport.z), viewport.z);
  return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  return {FractionOf(PixelRect(), screen), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {Within(PixelRect(), Vec2(viewport)), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  return ViewportPointToRay(FractionOf(PixelRect(), screen));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  // The view size at distance 1 gives the sideways step for each unit forward. With a 90 degree
  // field of view and aspect 1 it is 2, so the right edge has a slope of 1. The ray starts on the
  // near plane, not at the camera.
  const Vec2 slope = Orthographic ? Vec2(0) : (viewport - 0.5f) * ViewSize(1);
  return {ViewportToWorldPoint({viewport, NearClip}),
          Object().Rotation() * glm::normalize(Vec3(slope, 1))};
}

void Camera::Render() { App::Current().Get<RenderSystem>().Render(*this); }

void Camera::AddCommandBuffer(std::shared_ptr<CommandBuffer> buffer) {
  _commandBuffers.push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer) {
  std::erase(_commandBuffers, buffer);
}

void Camera::SetReplacementShader(const Shader& shader, std::string tag) {
  // Only the address is kept, so the shader must live until it is reset or replaced.
  _replacement = &shader;
  _replacementTag = std::move(tag);
}

void Camera::ResetReplacementShader() {
  _replacement = nullptr;
  _replacementTag.clear();
}

}  // namespace perch
