#pragma once

#include <functional>

#include "engine/render/command_buffer.h"
#include "engine/scene/component.h"

namespace perch::pigmora {

class CanvasController;

// Prints the stamps of each step onto the canvas's picture, where they stay. Its camera sees
// nothing of the scene and is worked by hand: it draws only when there is something to print, and
// does so whether or not the step is shown.
class CanvasCameraController : public Component {
public:
  // Sets the camera up, or fits it anew to a canvas that has changed its page.
  void Init(CanvasController& canvas);

  Camera& GetCamera() const { return *_camera; }
  CommandBuffer& Commands() const { return *_commandBuffer; }
  // Clears the picture after the next print, and then calls back once.
  void RequestClear(std::function<void()> onClearDone);
  void Print();

private:
  void LateUpdate() override { Print(); }

  Ref<CanvasController> _canvas;
  Ref<Camera> _camera;
  std::shared_ptr<CommandBuffer> _commandBuffer = std::make_shared<CommandBuffer>("pigmora canvas");
  bool _clearRequested = false;
  std::function<void()> _onClearDone;
};

}  // namespace perch::pigmora
