#pragma once

#include <vector>

#include "engine/ui/text_label.h"

namespace perch {

// Switches objects off one by one, two seconds apart, to find out which of them a frame pays for.
class ToggleTest : public Component {
public:
  ToggleTest(TextLabel& debugText, std::vector<Ref<SceneObject>> toggleObjects)
      : _debugText(debugText), _toggleObjects(std::move(toggleObjects)) {}

private:
  void Start() override { ToggleEach(); }

  Routine ToggleEach() {
    for (size_t i = 0; i < _toggleObjects.size(); ++i) {
      co_await Seconds(2);
      if (_toggleObjects[i]) _toggleObjects[i]->SetActive(false);
      _debugText->SetText(fmt::format("Toggling: {}", i));
    }
  }

  Ref<TextLabel> _debugText;
  std::vector<Ref<SceneObject>> _toggleObjects;
};

}  // namespace perch
