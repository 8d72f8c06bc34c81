#include "core/flow/demo_manager.h"

#include <utility>

#include "core/bird_core.h"
#include "core/flow/loader.h"
#include "core/flow/scene_core.h"
#include "core/flow/scene_loader.h"
#include "engine/log.h"
#include "engine/scene/world.h"

namespace perch {

void DemoManager::Awake() {
  if (FindAll<DemoManager>().size() > 1) return Object().Destroy();
  Object().MakePersistent();
  _sceneLoader = Find<SceneLoader>();
  if (!_sceneLoader) {
    _sceneLoader = World::Current().Persistent().AddChild("SceneLoader").Add<SceneLoader>();
  }
  if (auto* loader = Find<Loader>()) loader->Init(*this);
}

void DemoManager::LoadMainSceneFromLoader() { Change(LOADER_SCENE, MAIN_SCENE); }
void DemoManager::LoadPermissionsScene() { Change(LOADER_SCENE, PERMISSIONS_SCENE); }
void DemoManager::LoadMainSceneFromPermissions() { Change(PERMISSIONS_SCENE, MAIN_SCENE); }
void DemoManager::LoadArtGallery() { Change(MAIN_SCENE, ART_GALLERY_SCENE); }
void DemoManager::LoadMainSceneFromGallery() { Change(ART_GALLERY_SCENE, MAIN_SCENE); }
void DemoManager::LoadGardenScene() { Change(MAIN_SCENE, GARDEN_SCENE); }
void DemoManager::LoadMainSceneFromGarden() { Change(GARDEN_SCENE, MAIN_SCENE); }
void DemoManager::LoadPoetryScene() { Change(MAIN_SCENE, POETRY_SCENE); }
void DemoManager::LoadMainSceneFromPoetry() { Change(POETRY_SCENE, MAIN_SCENE); }
void DemoManager::LoadSecretGarden() { Change(MAIN_SCENE, SECRET_GARDEN_SCENE); }
void DemoManager::LeaveSecretGarden() { Change(SECRET_GARDEN_SCENE, MAIN_SCENE); }
void DemoManager::LoadCreditsScene() { Change(MAIN_SCENE, CREDITS_SCENE); }
void DemoManager::LoadEndOfDemoScene() { Change(MAIN_SCENE, END_OF_DEMO_SCENE); }

void DemoManager::LoadLoader(bool fromMainScene) {
  Change(fromMainScene ? MAIN_SCENE : CREDITS_SCENE, LOADER_SCENE);
}

void DemoManager::LoadStartOfDemoScene(bool fromEnd) {
  Change(fromEnd ? END_OF_DEMO_SCENE : MAIN_SCENE, START_OF_DEMO_SCENE);
}

void DemoManager::LoadMainScene(bool fromStart) {
  Change(fromStart ? START_OF_DEMO_SCENE : END_OF_DEMO_SCENE, MAIN_SCENE);
}

void DemoManager::Reload(bool withCredits) {
  if (_change.Running()) {
    // It outweighs a change that waits, and of two reloads the one with credits begins a new life.
    _reload = withCredits || _reload.value_or(false);
    _next = {};
    return;
  }
  // A reload that waited for a change may find the player in another room by now: the visit ends
  // there just the same. With the loader or the credits open, the next visit is already on its way.
  const char* from = RoomToLeave();
  if (!from) {
    Log::Warning("Not reloading: no room is open to leave");
    return;
  }
  BirdCore& core = BirdCore::Get();
  // The room still has a step or two to live, and may look at the memory in them.
  _endedVisit = std::exchange(core.Memory, nullptr);
  core.Restart();
  Time::SetScale(1);
  Change(from, withCredits ? CREDITS_SCENE : LOADER_SCENE);
}

const char* DemoManager::RoomToLeave() {
  for (const char* room : {MAIN_SCENE, ART_GALLERY_SCENE, GARDEN_SCENE, POETRY_SCENE,
                           SECRET_GARDEN_SCENE, START_OF_DEMO_SCENE, END_OF_DEMO_SCENE}) {
    if (SceneLoader::SceneLoaded(room)) return room;
  }
  return nullptr;
}

void DemoManager::InitCore(bool firstLoad) {
  if (auto* core = Find<SceneCore>()) core->Init(firstLoad);
}

// A second change in the middle of the first would leave two scenes open for good, and dropping it
// could lose the start of a new life: it waits for the first to end. A reload that waits is never
// put aside for a plain change, which could only lead into the visit that the reload ends.
void DemoManager::Change(std::string_view from, std::string_view to) {
  if (!_change.Running()) {
    _change = Swap(from, to);
    return;
  }
  if (_reload) {
    Log::Warning("Not going from {} to {}: a reload is waiting", from, to);
    return;
  }
  if (_next) Log::Warning("Going from {} to {} instead of a change that was waiting", from, to);
  _next = [this, from, to] { Change(from, to); };
}

void DemoManager::Update() {
  if (_change.Running()) return;
  if (const std::optional<bool> reload = std::exchange(_reload, std::nullopt)) {
    Reload(*reload);
  } else if (_next) {
    std::exchange(_next, {})();
  }
}

Routine DemoManager::Swap(std::string_view from, std::string_view to) {
  // A change that has waited for another may find its scene gone.
  if (!SceneLoader::SceneLoaded(from)) {
    Log::Warning("Not going from {} to {}: {} is not open", from, to, from);
    co_return;
  }
  // These two scenes come before the world is shown, and have no anchor for the camera rig.
  const bool startingUp = from == LOADER_SCENE || from == PERMISSIONS_SCENE;
  co_await _sceneLoader->OpenScene(std::string(to), !startingUp);
  co_await _sceneLoader->CloseScene(std::string(from));
  if (to == MAIN_SCENE) InitCore(startingUp);
  if (auto* loader = Find<Loader>()) loader->Init(*this);
}

}  // namespace perch
