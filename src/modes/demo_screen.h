#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace perch {

class CanvasGroup;
class DemoManager;
class SimpleButton;
enum class Snapshot;

// A screen between two visitors to an exhibition. It opens with the iris, fades its interface in,
// and is left once, by whichever way out is taken first after that.
class DemoScreen : public Component {
public:
  bool Ready() const { return _ready; }

protected:
  DemoScreen(CanvasGroup& uiCanvas, Snapshot startShot);
  Routine ResetDemoSequence(std::function<void(DemoManager&)> transition);

private:
  void Awake() override;
  void Start() override { Open(); }
  Routine Open();

  Ref<CanvasGroup> _uiCanvas;
  Snapshot _startShot;
  bool _ready = false;
};

// Waits for the next visitor, for as long as it takes.
class StartOfDemoScene : public DemoScreen {
public:
  StartOfDemoScene(CanvasGroup& uiCanvas, Snapshot startShot, SimpleButton& resetButton);

  void ResetDemo();
};

// Sees a visitor off, or lets them go back for more. Left alone, it leads to the start screen.
class EndOfDemoScene : public DemoScreen {
public:
  static constexpr float RESET_TIMEOUT = 60;

  EndOfDemoScene(CanvasGroup& uiCanvas, Snapshot startShot, SimpleButton& resetButton,
                 SimpleButton& backButton);

  void ResetDemo();
  void BackToBird();

private:
  void Update() override;

  float _timer = RESET_TIMEOUT;
};

}  // namespace perch
