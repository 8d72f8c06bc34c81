/*
 * Binds scene and template identifiers to the functions that fill them, then asks the world for
 * the loader. Registration comes before the load, so that the loader's identifier already has a
 * builder when the world looks for it.
 */
#include "scenes/catalogue.h"

#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "engine/scene/world.h"
#include "scenes/garden/garden.h"
#include "scenes/interludes.h"
#include "scenes/leaf/leaf.h"
#include "scenes/rooms/rooms.h"
#include "scenes/shared/core_templates.h"
#include "scenes/shared/dialogue_template.h"

namespace perch {

void RegisterScenes() {
  World& world = World::Current();
  world.RegisterTemplate(BirdCore::CAMERA_TEMPLATE, BuildCameraRig);
  world.RegisterTemplate(BirdCore::CORE_TEMPLATE, BuildCoreComponents);
  world.RegisterTemplate(BirdCore::DIALOGUE_TEMPLATE, BuildDialogue);

  world.RegisterScene(DemoManager::LOADER_SCENE, BuildLoader);
  world.RegisterScene(DemoManager::ART_GALLERY_SCENE, BuildGallery);
  world.RegisterScene(DemoManager::POETRY_SCENE, BuildPoetry);
  world.RegisterScene(DemoManager::MAIN_SCENE, BuildLeaf);
  // BuildGarden takes its options as a second parameter, and a default argument is lost when a
  // function is passed as a value, so a lambda makes the call with one argument.
  world.RegisterScene(DemoManager::GARDEN_SCENE, [](SceneObject& scene) { BuildGarden(scene); });
  world.RegisterScene(DemoManager::SECRET_GARDEN_SCENE, [](SceneObject& scene) {
    BuildGarden(scene, {.ignoreRegrowth = true, .secret = true});
  });
  world.RegisterScene(DemoManager::CREDITS_SCENE, BuildCredits);
  world.RegisterScene(DemoManager::PERMISSIONS_SCENE, BuildPermissions);
}

void StartGame() {
  RegisterScenes();
  World::Current().LoadScene(DemoManager::LOADER_SCENE);
}

}  // namespace perch
