#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace perch {

// Opens and closes scenes, and says through a promise when that has happened.
class SceneLoader : public Component {
public:
  static bool SceneLoaded(std::string_view name);

  // Beside the scenes that are loaded. It rejects for one that already is, or is on its way.
  Promise<> OpenScene(const std::string& name, bool unloadCam);
  Promise<> CloseScene(const std::string& name);

private:
  using Pending = std::map<std::string, Promise<>>;

  void Awake() override;

  Pending _opening;
  Pending _closing;
};

}  // namespace perch
