/*
 * Makes the shared services on demand under the world's persistent object and keeps a reference to
 * each, so later calls return the same one. LoadCoreComponents does the one-time setup, and asking
 * for the dialogue runner triggers it.
 */
#include <utility>

#include "audio/audio_core.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/time/day_time_core.h"
#include "dialogue/dialogue_runner.h"
#include "engine/scene/world.h"
#include "services/local_weather.h"
#include "services/location_helper.h"

namespace perch {
namespace {

// Makes a service on an object of its own. It is known before its Init runs, since that may well
// ask the core for it.
template <class Service>
Service& Create(Ref<Service>& service, const char* objectName) {
  // The reference is set before Init, so a nested request finds the service and does not make a
  // second one.
  if (!service) {
    service = World::Current().Persistent().AddChild(objectName).Add<Service>();
    service->Init();
  }
  return *service;
}

// Makes a service from its template. It is known before the template's components wake.
template <class Service>
Service& Instantiate(Ref<Service>& service, const char* templateName) {
  if (!service) {
    World& world = World::Current();
    world.Persistent().Instantiate(templateName, [&](SceneObject& holder) {
      service = world.Instantiate(templateName, holder).GetInChildren<Service>();
    });
  }
  return *service;
}

}  // namespace

CameraCore& BirdCore::GetCameraCore() { return Instantiate(_cameraCore, CAMERA_TEMPLATE); }

DayTimeCore& BirdCore::GetDayTimeCore() { return Create(_dayTimeCore, "DayTimeCore"); }

AudioCore& BirdCore::GetAudioCore() {
  // No Init is called here, unlike in Create.
  if (!_audioCore) _audioCore = World::Current().Persistent().AddChild("Audio").Add<AudioCore>();
  return *_audioCore;
}

LocationHelper& BirdCore::GetLocationHelper() { return Create(_location, "LocationHelper"); }

LocalWeather& BirdCore::GetLocalWeather() {
  // Tested before Create, so the call that makes the service does not also ask it for an update.
  if (_localWeather) _localWeather->UpdateForecastIfNecessary();
  return Create(_localWeather, "LocalWeather");
}

Promise<DialogueRunner*> BirdCore::GetDialogueRunner() {
  LoadCoreComponents();
  // Instantiate calls no Init, so it is called here, once, when the runner is first made.
  if (!_dialogueRunner) Instantiate(_dialogueRunner, DIALOGUE_TEMPLATE).Init();
  return Promise<DialogueRunner*>::Resolved(_dialogueRunner.Get());
}

void BirdCore::LoadCoreComponents() {
  // The flag is set before the work, so a nested call returns at once. From then on SetMemory also
  // refuses to replace an existing memory.
  if (std::exchange(_coreComponentsLoaded, true)) return;
  EventUnhandledRejection().Subscribe(*this, [](std::string_view sender, std::string_view reason) {
    Log::Warning("Promise Rejected from {} with {}", sender, reason);
  });
  GetLocalWeather();
  _haptics.Init();
  World& world = World::Current();
  if (world.HasTemplate(CORE_TEMPLATE)) world.Instantiate(CORE_TEMPLATE, world.Persistent());
}

}  // namespace perch
