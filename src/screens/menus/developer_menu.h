#pragma once

#include <map>
#include <vector>

#include "core/listeners.h"
#include "engine/scene/component.h"
#include "services/weather_type.h"

namespace perch {

class TextLabel;

// The developers' corner of the pause page: the game clock's offset, the store, and the switches
// for test weather, night and season. A run of quick presses on the version number brings it out.
class DeveloperMenu : public Component, public IWeatherListener, public IDayTimeListener {
public:
  static constexpr int NUM_REQUIRED_PRESSES = 7;

  struct Parts {
    // Shown only in developer mode, and only outside it.
    Ref<SceneObject> debugObjects;
    Ref<SceneObject> nonDebugObjects;
    // Shown while BirdCore::DebugMode is on.
    std::vector<Ref<SceneObject>> testSwitches;
    // The faces that show by day, and in each kind of weather.
    Ref<SceneObject> dayFace;
    std::map<WeatherType, Ref<SceneObject>> weatherFaces;
    Ref<TextLabel> summary;
  };

  void Wire(Parts parts) { _parts = std::move(parts); }

  void DebugButtonPressed();
  void ToggleDebug();
  void AddOneDebugHour() { AddHours(1); }
  // Half a day on; the H key does the same.
  void AddDebugHours() { AddHours(12); }
  void ClearSaveData();
  static void ClearNotifications();
  static void DebugChangeSeason();
  void UpdateSummary();

  void WeatherUpdated(const Forecast& forecast) override;
  void TimeOfDayChanged(bool day) override;

private:
  void Awake() override;
  void Update() override;
  void ShowDebugObjects();
  void AddHours(int hours);

  Parts _parts;
  int _numDebugPresses = 0;
  double _timeOfLastPress = 0;
};

}  // namespace perch
