#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/screen_position.h"

namespace perch {

class CanvasGroup;

// A guided showing of the main scene that is the same every time: the title, a talk on the branch,
// a drawing under the clouds, a talk in the rain, and then nightfall and the waterfall.
class DemoSequence : public Component {
public:
  struct Settings {
    std::string mainDialogueStartNode;
    std::string drawingDialogueStartNode;
    std::string rainingDialogueStartNode;
  };

  // The logo starts inactive and faded out. The controls start faded out too, and follow the title.
  DemoSequence(Settings settings, CanvasGroup& titleLogo, CanvasGroup& controls);

  // The whole run. It goes no further once one of its talks is cut off.
  Routine Init();

private:
  void Awake() override;
  Promise<> ShowTitleUntilTouched();
  Promise<bool> RunDialogueSequence(std::string startNode);
  Wait WaitForScreenPos(ScreenPosition targetPos);

  Settings _settings;
  Ref<CanvasGroup> _titleLogo;
  Ref<CanvasGroup> _controls;
  ScreenPosition _currentScreenPos = ScreenPosition::Left;  // Where the last pan ended.
};

}  // namespace perch
