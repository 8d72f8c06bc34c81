#include "scenes/catalogue.h"

#include "engine/scene/world.h"

namespace perch {

void RegisterScenes() {}

void StartGame() { RegisterScenes(); }

}  // namespace perch
