#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "engine/scene/world.h"
#include "scenes/modes/modes.h"

namespace perch {

void StartTrailer() {
  BirdCore::Get().TrailerMode = true;
  World::Current().LoadScene(DemoManager::LOADER_SCENE);
}

}  // namespace perch
