#pragma once

#include "core/listeners.h"
#include "engine/scene/component.h"
#include "screens/screen_position.h"

namespace perch {

enum class Snapshot;

// Chooses the mixer's snapshot, and how fast to reach it, from the screen, the hour and the rain.
// The pause menu and the raised egg are not remembered as screens.
class SnapshotManager : public Component, public IDayTimeListener, public IWeatherListener {
public:
  static constexpr float TRANSITION_TIME = 0.3f;

  void ScreenChanged(ScreenPosition position, bool slow);
  void SetPaused(bool paused);
  void SetEgg(bool egg);
  void SetSilence();
  void SetTrailerVoiceOnlySnapshot();

  void TimeOfDayChanged(bool day) override;
  void WeatherUpdated(const Forecast& forecast) override;

  // Stops every change but those to silence and to the voice alone.
  bool BlockSnapUpdates = false;

private:
  void Awake() override;
  void UpdateSnap(ScreenPosition position, float seconds);
  Snapshot SnapshotFor(ScreenPosition position) const;

  ScreenPosition _currentPosition = ScreenPosition::Default;
  bool _raining = false;
  bool _daytime = true;
};

}  // namespace perch
