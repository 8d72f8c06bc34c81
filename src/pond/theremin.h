#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace perch {

class AudioSource;
class BirdMemory;
class Collider;

// The waterfall as an instrument. One finger on it sounds a tone: higher towards the top, clean at
// one side and wavering at the other. While a lily pad waits to be opened, it also times how long
// the note is held. Once the bird is gone the water only hisses.
class Theremin : public Component {
public:
  struct Settings {
    float noToneVolume = -4;
    float noToneFadeSpeed = 60;  // Decibels a second.
    Vec2 pitchRange{0.63f, 2};
    // The level of each loop at the weak and the full end of their crossfade.
    Vec2 volumeRange{-13, -1};
    bool steppedPitch = true;
    std::vector<float> pitchSteps;  // From the foot to the top.
    float pitchShiftSpeed = 0.09f;
    // How long a note is held to open a pad, by the number that are open already.
    std::vector<float> unlockSteps{1.4f, 1.8f, 2.2f, 2.6f, 3.2f};
  };
  // The collider's bounds span the playing area.
  Theremin(Settings settings, Collider& collider);

  void Init(const BirdMemory& memory);
  void SetEnabled(bool enabled);
  bool Enabled() const { return _playable; }
  // Takes up the loops of a life stage counted from 0.
  void ForceAgeUpdate(int age);

  void BeginWaitingForUnlock(int numUnlocked);
  void StopWaitingForUnlock();
  bool WaitingForUnlock() const { return _readyToUnlockSound; }
  // How much of the needed time the present note has lasted, from 0 to 1.
  float HoldProgress() const;

  bool OnWaterfall = false;
  Vec3 OnWaterfallPosition{0};

  // With the point at which the finger was.
  Event<Vec3> EventUnlockedSound;
  // The instrument was switched off.
  Event<> EventReset;

private:
  void Awake() override;
  void Update() override;
  void Play(Vec3 point);
  void ShapeTone(Vec3 point);
  void TimeHold(Vec3 point);
  void Release();
  void SetNoToneVolume(float decibels);

  Settings _settings;
  Ref<Collider> _collider;
  Ref<AudioSource> _cleanSource, _vibratoSource, _noToneSource;
  std::optional<int> _fingerOnWaterfall;
  bool _initialised = false;
  bool _playable = false;
  bool _endGame = false;
  int _lastStep = 0;
  float _noToneFadingVolume = SILENCE;

  bool _readyToUnlockSound = false;
  bool _startedPlaying = false;
  float _nextUnlockTime = 0;
  double _timeStartedPlaying = 0;
  std::optional<double> _releaseTime;
};

}  // namespace perch
