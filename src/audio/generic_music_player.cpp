/*
 * Plays clips on a fixed pool of sources that Awake makes on a child object. Each source is held
 * for the length of its clip, and when none is free a new sound is dropped rather than cutting off
 * an old one.
 */
#include "audio/generic_music_player.h"

#include "engine/math/random.h"

namespace perch {

GenericMusicPlayer::GenericMusicPlayer(Bus bus, AudioClips clips, int maxSounds)
    : _clips(std::move(clips)), _bus(bus), _maxSounds(maxSounds) {}

void GenericMusicPlayer::Awake() {
  SceneObject& holder = Object().AddChild(Object().Name + "AudioHolder");
  for (int i = 0; i < _maxSounds; ++i) {
    _sources.push_back({&holder.Add<AudioSource>({.output = GameMixer::Group(_bus)}), 0});
  }
}

void GenericMusicPlayer::PlaySound(const AudioClip* clip, float volume) {
  PlaySoundPitchShifted(clip, volume, 0);
}

void GenericMusicPlayer::PlaySoundPitchShifted(const AudioClip* clip, float volume,
                                               float pitchShift) {
  const auto longestFree = std::ranges::min_element(_sources, {}, &Pooled::FreeAt);
  if (!clip || longestFree == _sources.end() || longestFree->FreeAt > Time::Precise()) return;
  // A clip of 2 seconds begun at 10 holds its source until 12, even if StopSound ends it sooner.
  longestFree->FreeAt = Time::Precise() + clip->Length;

  AudioSource& source = *longestFree->Source;
  // A fade-out begun near the end of the last clip may still be running, and would take the new
  // sound down with it.
  tween::Kill(source);
  source.SetClip(clip);
  source.Pitch = 1 + pitchShift;
  source.Volume = volume;
  source.Play();
}

void GenericMusicPlayer::StopSound(const AudioClip* clip, float fadeOut) {
  if (!clip) return;
  for (const auto& [source, freeAt] : _sources) {
    // Matches by name, so every source playing the clip fades.
    if (source->IsPlaying() && source->Clip()->Name == clip->Name) source->FadeOutAndStop(fadeOut);
  }
}

const AudioClip* GenericMusicPlayer::GetRandomClip(const AudioClips& clips) {
  return clips.empty() ? nullptr : Random::Pick(clips);
}

const AudioClip* GenericMusicPlayer::ClipAt(const AudioClips& clips, int index) {
  return clips.empty() ? nullptr : clips[std::clamp<int>(index, 0, clips.size() - 1)];
}

// A count of 4 plays 0, 1, 2, 3 and then 0 again. With a count of 0 the index stays at 0.
void GenericMusicPlayer::PlayInTurn(const AudioClips& clips, int& index, int count) {
  PlaySound(ClipAt(clips, index));
  if (++index >= count) index = 0;
}

}  // namespace perch
