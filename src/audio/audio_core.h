#pragma once

#include "audio/game_mixer.h"
#include "core/listeners.h"
#include "screens/screen_position.h"

namespace perch {

class SnapshotManager;

// The one audio service of a run, which BirdCore makes and keeps. It holds the master volume, the
// ambience loops and the chords of a poem. The loops all play all the time: which are heard is up
// to the SnapshotManager, which it adds beside itself.
class AudioCore : public Component, public ISettingsListener {
public:
  void SettingsUpdated() override;
  void SetMasterVolume(float volume);

  void ScreenChanged(ScreenPosition position);
  void ScreenChangedSlow(ScreenPosition position);
  void SetPaused(bool paused);
  void SetEggUp(bool egg);
  // While changes are blocked, only voice-only and silence take effect.
  void ToggleBlockSnapUpdates(bool blocked);
  void SetVoiceOnly();
  void SetSilence();

  void SetLeafAmbience(const AudioClip* day, const AudioClip* night);
  void SetWeatherAmbience(const AudioClip* weatherDay, const AudioClip* weatherNight,
                          const AudioClip* rainDay, const AudioClip* rainNight);
  void SetPauseAmbience(const AudioClip* day, const AudioClip* night);

  void StartPoem();
  void IncrementPoemLine();
  void EndPoem(ScreenPosition position);

private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartAmbience(Bus bus, const AudioClip* clip);
  void FadeChordsTo(int target);

  Ref<SnapshotManager> _snapshotManager;
  std::map<Bus, Ref<AudioSource>> _ambience;
  std::vector<Ref<AudioSource>> _poetryChords;
  bool _playingPoem = false;
  int _currentPoemChord = 0;
};

}  // namespace perch
