#pragma once

#include "engine/scene/component.h"

namespace perch {

class CanvasGroup;
class DemoManager;
class TextLabel;

// The first scene of every visit. It sets the language, remembers the earlier birds by name, and
// hands over to the main scene.
class Loader : public Component {
public:
  Loader(CanvasGroup& remembrance, TextLabel& names) : _remembrance(remembrance), _names(names) {}

  Routine Init(DemoManager& demoManager);
  Promise<> HandleObituraries();
  // The way on for a device that must ask for its permissions before the first visit.
  static void LoadNextSceneIOS(DemoManager& demoManager);

private:
  void Awake() override;

  CanvasGroup& _remembrance;
  TextLabel& _names;
};

}  // namespace perch
