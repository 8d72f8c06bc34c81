#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

class AudioMixerGroup;

// Plays one clip at a time through a mixer group, and stops when it is disabled. Its state and time
// follow the game's unscaled steps, with a sound device or without, so a run replays exactly.
class AudioSource : public Component {
public:
  struct Settings {
    const AudioClip* clip = nullptr;
    const AudioMixerGroup* output = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
  };

  AudioSource() : AudioSource(Settings{}) {}
  explicit AudioSource(Settings settings);
  ~AudioSource() override;

  const AudioMixerGroup* Output;
  float Volume;
  float Pitch = 1;
  const bool Loop;

  const AudioClip* Clip() const { return _clip; }
  // Stops the clip that was playing.
  void SetClip(const AudioClip* clip);

  // From the beginning, even if it is playing already.
  void Play();
  // Starts a loop in time with any other of its length that was started this way and still plays.
  void PlayInStep();
  void Stop();
  bool IsPlaying() const { return _playing; }
  // Seconds into the clip.
  double Position() const { return _position; }

  // Both end the tweens that have this source as their target, and ease in and out on game time.
  Tween FadeTo(float volume, float seconds);
  Tween FadeOutAndStop(float seconds);

private:
  friend class AudioSystem;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  const AudioClip* _clip;
  bool _playOnEnable;
  bool _playing = false;
  bool _inStep = false;
  double _position = 0;
  int _voice = 0;
  float _silentFor = 0;
};

}  // namespace perch
