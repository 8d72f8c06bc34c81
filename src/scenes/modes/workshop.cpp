#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "core/save/save_load.h"
#include "engine/scene/world.h"
#include "mind/memory_save_load.h"
#include "scenes/modes/modes.h"
#include "scenes/workshop/bench.h"

namespace perch {

void StartWorkshop() {
  // This keeps the bird from opening the visit with talk of its own.
  BirdCore::Get().TrailerMode = true;
  BirdCore::Get().DebugMode = true;
  // The workshop's bird never grows old.
  MemorySaveLoad::SetAge(5);
  SaveLoad::SaveNewKey("name", "Robin");
  SaveLoad::SaveNewKey("birdname", "Pip");

  World& world = World::Current();
  world.RegisterScene(DemoManager::MAIN_SCENE,
                      [](SceneObject& root) { BuildLeafWith(root, workshop::BuildOpenBench); });
  world.LoadScene(DemoManager::LOADER_SCENE);
}

}  // namespace perch
