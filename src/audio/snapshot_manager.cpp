/*
 * Keeps the current screen, the hour and the rain, and moves the mixer to the snapshot that suits
 * them. Awake subscribes to the time of day and the weather; each of those events, like a change
 * of screen, updates its own part of the state and then goes through UpdateSnap. Silence and the
 * voice-only mix go straight to the mixer and leave that state alone.
 */
#include "audio/snapshot_manager.h"

#include "audio/game_mixer.h"
#include "core/bird_core.h"
#include "core/time/day_time_core.h"
#include "services/forecast.h"

namespace perch {
namespace {

constexpr float FAST = 0.02f;
constexpr float SLOW = 3;

}  // namespace

void SnapshotManager::Awake() {
  BirdCore::Get().GetDayTimeCore().SubscribeDayTimeListener(*this);
  BirdCore::Get().SubscribeWeatherListener(*this);
}

void SnapshotManager::ScreenChanged(ScreenPosition position, bool slow) {
  // Remembered even while updates are blocked, so the next update after that uses the right
  // screen.
  _currentPosition = position;
  UpdateSnap(position, slow ? SLOW : TRANSITION_TIME);
}

void SnapshotManager::SetPaused(bool paused) {
  // Pause is passed on without being stored, so resuming returns to the screen that was there
  // before.
  UpdateSnap(paused ? ScreenPosition::Pause : _currentPosition, FAST);
}

void SnapshotManager::SetEgg(bool egg) {
  // Takes 3 seconds both ways, where pausing takes 0.02.
  UpdateSnap(egg ? ScreenPosition::Egg : _currentPosition, SLOW);
}

void SnapshotManager::SetSilence() { GameMixer::Current().TransitionTo(Snapshot::Silence, 1); }

void SnapshotManager::SetTrailerVoiceOnlySnapshot() {
  GameMixer::Current().TransitionTo(Snapshot::VoiceOnly, 0.1f);
}

void SnapshotManager::TimeOfDayChanged(bool day) {
  _daytime = day;
  UpdateSnap(_currentPosition, TRANSITION_TIME);
}

void SnapshotManager::WeatherUpdated(const Forecast& forecast) {
  // Sleet counts as rain; any other icon, snow included, clears the flag.
  _raining = forecast.Currently.Icon == Icon::Rain || forecast.Currently.Icon == Icon::Sleet;
  UpdateSnap(_currentPosition, TRANSITION_TIME);
}

void SnapshotManager::UpdateSnap(ScreenPosition position, float seconds) {
  // Lifting the block makes no transition by itself; the mixer catches up at the next event.
  if (!BlockSnapUpdates) GameMixer::Current().TransitionTo(SnapshotFor(position), seconds);
}

Snapshot SnapshotManager::SnapshotFor(ScreenPosition position) const {
  using enum Snapshot;
  switch (position) {
    case ScreenPosition::Left: return Waterfall;
    case ScreenPosition::Default: return _daytime ? DefaultDay : DefaultNight;
    case ScreenPosition::Right:
      // Rain changes the choice on this screen alone; elsewhere a weather update picks the same
      // snapshot as before.
      if (_raining) return _daytime ? WeatherRainDay : WeatherRainNight;
      return _daytime ? WeatherDay : WeatherNight;
    case ScreenPosition::ArtGallery: return _daytime ? ArtGalleryDay : ArtGalleryNight;
    case ScreenPosition::Poetry:
    case ScreenPosition::PoemReading: return Poetry;
    case ScreenPosition::Garden: return Garden;
    case ScreenPosition::Pause: return _daytime ? PauseDay : PauseNight;
    case ScreenPosition::Egg: return Egg;
    // Falls through to Nothing until ScreenChanged names another screen.
    case ScreenPosition::Transitioning: break;
  }
  return Nothing;
}

}  // namespace perch
