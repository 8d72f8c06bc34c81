#pragma once

#include <string>
#include <vector>

#include "audio/game_mixer.h"

namespace perch {

// Plays one-shot sounds from a fixed pool of sources; when all are busy, a sound is dropped. It is
// the base of the sound banks, and of the components that make sounds of their own:
//
//   BirdTickler() : GenericMusicPlayer(Bus::Voice, Sounds("bird/tickle")) {}
//
// A missing clip, or a pick from an empty list, plays nothing.
class GenericMusicPlayer : public Component {
public:
  explicit GenericMusicPlayer(Bus bus = Bus::Effects, AudioClips clips = {}, int maxSounds = 30);

  void PlaySound(const AudioClip* clip, float volume = 1);
  void PlaySoundPitchShifted(const AudioClip* clip, float volume, float pitchShift);
  // The index is clamped to the list.
  void PlayClipAtIndex(int index, float volume = 1) { PlaySound(ClipAt(_clips, index), volume); }
  // Fades out and stops every clip of that name wherever it is playing in this pool.
  void StopSound(const AudioClip* clip, float fadeOut);

  static const AudioClip* GetRandomClip(const AudioClips& clips);
  const AudioClip* GetRandomClip() const { return GetRandomClip(_clips); }
  static const AudioClip* ClipAt(const AudioClips& clips, int index);

  int NumClips() const { return _clips.size(); }
  void SetClips(AudioClips clips) { _clips = std::move(clips); }

protected:
  // Builds the pool. An override calls this first.
  void Awake() override;
  // Plays one of a sound's variants at random.
  void PlayOneOf(std::string_view name, float volume = 1) {
    PlaySound(GetRandomClip(Sounds(name)), volume);
  }
  // Plays the clip at `index`, and moves that on, round the first `count` clips.
  void PlayInTurn(const AudioClips& clips, int& index, int count);

  AudioClips _clips;

private:
  struct Pooled {
    AudioSource* Source;
    // The game time at which it comes free: a clip holds it for its whole length, even if stopped.
    double FreeAt;
  };

  Bus _bus;
  int _maxSounds;
  std::vector<Pooled> _sources;
};

}  // namespace perch
