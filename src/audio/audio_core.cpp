/*
 * Runs the looping ambience, the chords behind a recited poem and the master volume, and hands the
 * mix for each screen to the SnapshotManager. Awake creates that manager and the chord sources, so
 * it must run before the methods that use them. A poem goes through StartPoem, IncrementPoemLine
 * for each further line, and EndPoem. _currentPoemChord picks the one chord that fades in while
 * the others fade out.
 */
#include "audio/audio_core.h"

#include "audio/snapshot_manager.h"
#include "core/bird_core.h"
#include "core/save/settings_save_load.h"

namespace perch {
namespace {

constexpr float CHORD_FADE_TIME = 1;
constexpr int NO_CHORD = -1;

}  // namespace

void AudioCore::Awake() {
  _snapshotManager = Object().Add<SnapshotManager>();
  for (const AudioClip* chord : Sounds("poem/chord")) {
    // The chords start at volume 0, so that the first one fades in rather than striking at full
    // strength.
    _poetryChords.push_back(Object().Add<AudioSource>(
        {.clip = chord, .output = GameMixer::Group(Bus::Poem), .volume = 0}));
  }
  // These two sound the same all through the bird's life, and after it.
  StartAmbience(Bus::PondWater, Sound("ambience/pond"));
  StartAmbience(Bus::GardenAir, Sound("ambience/garden"));
}

void AudioCore::OnEnable() {
  BirdCore::Get().SubscribeSettingsListener(*this);
  // The saved volume has to be applied now, without waiting for a change in the settings.
  SettingsUpdated();
}

void AudioCore::OnDisable() { BirdCore::Get().UnsubscribeSettingsListener(*this); }

void AudioCore::SettingsUpdated() { SetMasterVolume(SettingsSaveLoad::GetVolume()); }

// The natural logarithm makes the slider steeper than true decibels would.
void AudioCore::SetMasterVolume(float volume) {
  // Half volume gives about -13.9 here, where log10 would give about -6. A volume of 1 gives 0,
  // and 0 is set apart because its logarithm is minus infinity.
  GameMixer::Current().SetFloat("MasterVolume", volume > 0 ? 20 * std::log(volume) : SILENCE);
}

void AudioCore::ScreenChanged(ScreenPosition position) {
  _snapshotManager->ScreenChanged(position, false);
}

void AudioCore::ScreenChangedSlow(ScreenPosition position) {
  _snapshotManager->ScreenChanged(position, true);
}

void AudioCore::SetPaused(bool paused) { _snapshotManager->SetPaused(paused); }

void AudioCore::SetEggUp(bool egg) { _snapshotManager->SetEgg(egg); }

void AudioCore::ToggleBlockSnapUpdates(bool blocked) {
  _snapshotManager->BlockSnapUpdates = blocked;
}

void AudioCore::SetVoiceOnly() { _snapshotManager->SetTrailerVoiceOnlySnapshot(); }

void AudioCore::SetSilence() { _snapshotManager->SetSilence(); }

void AudioCore::SetLeafAmbience(const AudioClip* day, const AudioClip* night) {
  StartAmbience(Bus::LeavesDay, day);
  StartAmbience(Bus::LeavesNight, night);
}

void AudioCore::SetWeatherAmbience(const AudioClip* weatherDay, const AudioClip* weatherNight,
                                   const AudioClip* rainDay, const AudioClip* rainNight) {
  StartAmbience(Bus::WeatherDay, weatherDay);
  StartAmbience(Bus::WeatherNight, weatherNight);
  StartAmbience(Bus::RainDay, rainDay);
  StartAmbience(Bus::RainNight, rainNight);
}

void AudioCore::SetPauseAmbience(const AudioClip* day, const AudioClip* night) {
  StartAmbience(Bus::PauseDay, day);
  StartAmbience(Bus::PauseNight, night);
}

void AudioCore::StartAmbience(Bus bus, const AudioClip* clip) {
  Ref<AudioSource>& source = _ambience[bus];
  // The source is made on a bus's first use; later calls swap its clip and start it again.
  if (!source) source = AddLoop(Object(), bus);
  source->SetClip(clip);
  source->Play();
}

void AudioCore::StartPoem() {
  _playingPoem = true;
  FadeChordsTo(_currentPoemChord = 0);
}

void AudioCore::IncrementPoemLine() {
  // Outside a poem, a new line must not bring a chord back.
  if (!_playingPoem) return;
  // After the last chord the round begins again: with four chords, 3 is followed by 0.
  if (++_currentPoemChord >= std::ssize(_poetryChords)) _currentPoemChord = 0;
  FadeChordsTo(_currentPoemChord);
}

void AudioCore::EndPoem(ScreenPosition position) {
  _playingPoem = false;
  // NO_CHORD matches no index, so every chord fades out.
  FadeChordsTo(NO_CHORD);
  ScreenChangedSlow(position);
}

void AudioCore::FadeChordsTo(int target) {
  for (int i = 0; i < std::ssize(_poetryChords); ++i) {
    AudioSource& chord = *_poetryChords[i];
    if (i == target) {
      chord.Play();
      chord.FadeTo(1, CHORD_FADE_TIME);
    } else {
      chord.FadeOutAndStop(CHORD_FADE_TIME);
    }
  }
}

}  // namespace perch
