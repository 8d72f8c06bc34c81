/*
 * Turns the world's scene events into promises, kept by scene name until the matching event
 * arrives. Awake subscribes one resolver for each direction, so it must run before a scene is
 * opened or closed.
 */
#include "core/flow/scene_loader.h"

#include "audio/audio_core.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "engine/scene/world.h"

namespace perch {

bool SceneLoader::SceneLoaded(std::string_view name) {
  return World::Current().FindScene(name) != nullptr;
}

void SceneLoader::Awake() {
  const auto resolver = [](Pending& pending) {
    return [&pending](const std::string& name) {
      // Extracting removes the entry before its waiters are told, so the same name can be opened
      // or closed again later. Names without an entry are ignored.
      if (const auto entry = pending.extract(name)) entry.mapped().Resolve();
    };
  };
  World::Current().EventSceneLoaded.Subscribe(*this, resolver(_opening));
  World::Current().EventSceneUnloaded.Subscribe(*this, resolver(_closing));
}

Promise<> SceneLoader::OpenScene(const std::string& name, bool unloadCam) {
  if (SceneLoaded(name) || _opening.contains(name)) {
    return Promise<>::Rejected("Scene " + name + " already loaded");
  }
  BirdCore::Get().GetAudioCore().ScreenChanged(ScreenPosition::Transitioning);
  if (unloadCam) BirdCore::Get().GetCameraCore().Unload();
  World::Current().LoadScene(name);
  // The entry is made after LoadScene, so the loaded event has to come later than that call.
  return _opening[name];
}

Promise<> SceneLoader::CloseScene(const std::string& name) {
  Log::Info("<color=teal>We're unloading {} right now</color>", name);
  World::Current().UnloadScene(name);
  return _closing[name];
}

}  // namespace perch
