#pragma once

#include "engine/scene/component.h"

namespace perch {

class CanvasGroup;

// The roll of credits between one life and the next. When it has run, the game starts again.
class Credits : public Component {
public:
  struct Settings {
    float scrollTime = 20;
    // The roll's local y at its end.
    float endPos = 0;
  };

  Credits(Settings settings, CanvasGroup& group, SceneObject& roll)
      : _settings(settings), _group(group), _roll(roll) {}

private:
  void Start() override { Roll(); }
  Routine Roll();

  Settings _settings;
  CanvasGroup& _group;
  SceneObject& _roll;
};

}  // namespace perch
