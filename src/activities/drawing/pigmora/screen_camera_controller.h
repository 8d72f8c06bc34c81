#pragma once

#include "activities/drawing/pigmora/camera_size_handler.h"
#include "activities/drawing/pigmora/input_controller.h"
#include "engine/render/command_buffer.h"

namespace perch {
struct Touch;
}

namespace perch::pigmora {

// Turns fingers into lines, through the camera on its object that shows the canvas.
class ScreenCameraController : public InputController {
public:
  // A touch on an interface element with this tag ends every line.
  static constexpr const char* PALETTE_TAG = "ColourPalette";

  // No input is handled before this.
  void Init();
  // Works even when lines are not enabled. Resolves at the end of the next step.
  Promise<> FloodWithColour(Color colour);

  Camera& GetCamera() const { return *_camera; }
  CommandBuffer* Preview() override { return _commandBuffer.get(); }

  Ref<pigmora::LineConfig> LineConfig;
  Ref<pigmora::LineConfig> FloodConfig;
  CameraSizeHandler CameraSize;
  bool ZoomOnMouseScroll = false;
  // The mouse is always this line.
  static constexpr int MOUSE_LINE = 0;
  // A mouse that moves less than this in a step counts as still.
  float DeadZone = 0.01f;

  // One of these is raised for each finger in each step: whether or not it is making a mark.
  Event<int> EventLineStarted;
  Event<int> EventLineStopped;

private:
  void Update() override;
  void OnDisable() override;
  bool DontAllowInteraction(Vec2 worldPosition) const override;
  void OnLineDropped(int lineId) override { EventLineStopped.Raise(lineId); }

  void Zoom();
  void HandleTouch(const Touch& touch);
  void HandleMouse(const Touch& mouse);
  Vec2 ToWorld(Vec2 screenPoint) const;
  bool IsOverCanvas(Vec2 screenPoint) const;

  Ref<Camera> _camera;
  std::shared_ptr<CommandBuffer> _commandBuffer;
  Vec2 _lastTouchPos{0};
};

}  // namespace perch::pigmora
