#pragma once

#include <memory>
#include <string_view>

#include "core/haptics_manager.h"
#include "core/listeners.h"
#include "core/localisation/language.h"
#include "core/localisation/localisation_manager.h"
#include "engine/async/promise.h"
#include "engine/async/ref.h"

namespace perch {

class AudioCore;
class BirdMemory;
class CameraCore;
class DayTimeCore;
class DialogueRunner;
class LocalWeather;
class LocationHelper;

// What all scenes of one game share. It makes each service when it is first asked for, on an object
// that survives scene changes; it holds the bird's memory; and it passes forecasts, setting changes
// and restarts on to whoever listens.
class BirdCore : public Owner {
public:
  // The templates that the services are made from, which the scene catalogue registers.
  static constexpr const char* CAMERA_TEMPLATE = "Camera";
  static constexpr const char* DIALOGUE_TEMPLATE = "Dialogue";
  static constexpr const char* CORE_TEMPLATE = "CoreComponents";

  static BirdCore& Get();

  // The language of all text. Setting it tells no listener.
  static perch::Language Language() { return CurrentLanguage::Get(); }
  static void SetLanguage(perch::Language language) { CurrentLanguage::Set(language); }
  static HapticsManager& Haptics() { return Get()._haptics; }

  // Shows the test switches for weather and seasons. The developer pages themselves are shown by
  // SaveLoad::DebugMode.
  bool DebugMode = false;
  bool TrailerMode = false;

  // Null at the start and after a reload, until a scene makes one.
  std::shared_ptr<BirdMemory> Memory;
  // The memory. When there is none, one is made and remembered, which counts a new visit.
  BirdMemory& EnsureMemory();
  // Starts a visit with that memory, unless one is already under way.
  void SetMemory(std::shared_ptr<BirdMemory> memory);

  AudioCore& GetAudioCore();
  CameraCore& GetCameraCore();
  DayTimeCore& GetDayTimeCore();
  LocalisationManager& GetLocalisationManager() { return _localisation; }
  LocationHelper& GetLocationHelper();
  // Every call but the first also refreshes the forecast, or repeats it to the listeners.
  LocalWeather& GetLocalWeather();
  // Already settled when it is returned.
  Promise<DialogueRunner*> GetDialogueRunner();
  void LoadCoreComponents();

  // A new weather listener is given the latest forecast at once, if there is one. A listener that
  // is destroyed need not unsubscribe.
  void SubscribeWeatherListener(IWeatherListener& listener);
  void UnsubscribeWeatherListener(IWeatherListener& listener);
  void SubscribeSettingsListener(ISettingsListener& listener);
  void UnsubscribeSettingsListener(ISettingsListener& listener);
  void SubscribeRestartListener(IRestartListener& listener);
  void UnsubscribeRestartListener(IRestartListener& listener);

  // Saves the forecast's sun times, and then tells the listeners.
  void WeatherUpdated(const Forecast& forecast);
  void SettingsUpdated();
  void Restart();

private:
  HapticsManager _haptics;
  LocalisationManager _localisation;
  Ref<AudioCore> _audioCore;
  Ref<CameraCore> _cameraCore;
  Ref<DayTimeCore> _dayTimeCore;
  Ref<DialogueRunner> _dialogueRunner;
  Ref<LocalWeather> _localWeather;
  Ref<LocationHelper> _location;
  bool _coreComponentsLoaded = false;

  ListenerList<IWeatherListener> _weatherListeners;
  ListenerList<ISettingsListener> _settingsListeners;
  ListenerList<IRestartListener> _restartListeners;
};

}  // namespace perch
