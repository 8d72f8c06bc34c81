#pragma once

namespace perch {

class GardenScene;
class SceneObject;

struct GardenOptions {
  // A garden for show has every plant fully grown, and takes no notice of the saved one.
  bool ignoreRegrowth = false;
  // Keeps its interface in trailer mode.
  bool ignoreIntro = false;
  // Has the back button from the start, and is left as the secret garden is.
  bool secret = false;
};

GardenScene& BuildGarden(SceneObject& scene, const GardenOptions& options = {});

}  // namespace perch
