/*
 * Holds the state of one playing clip, and joins or leaves the audio system's list as that
 * changes; the system then moves the position on. Play(), SetClip(), disabling and destruction go
 * through Stop(), so the list holds a source at most once.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/app.h"
#include "engine/audio/audio_system.h"

namespace perch {

AudioSource::AudioSource(Settings settings)
    : Output(settings.output),
      Volume(settings.volume),
      Loop(settings.loop),
      _clip(settings.clip),
      _playOnEnable(settings.playOnEnable) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(const AudioClip* clip) {
  Stop();
  _clip = clip;
}

void AudioSource::Play() {
  Stop();
  if (!_clip || !Object().ActiveInHierarchy()) return;
  _playing = true;
  _inStep = false;
  _position = 0;
  App::Current().Get<AudioSystem>().Add(*this);
}

void AudioSource::PlayInStep() {
  Play();
  // Play() clears the flag, so it is set afterwards.
  _inStep = Loop;
}

void AudioSource::Stop() {
  if (std::exchange(_playing, false)) App::Current().Get<AudioSystem>().Remove(*this);
}

Tween AudioSource::FadeTo(float volume, float seconds) {
  tween::Kill(*this);
  return tween::Field(*this, Volume, volume, seconds).SetEase(Ease::InOutQuad).SetTarget(*this);
}

Tween AudioSource::FadeOutAndStop(float seconds) {
  // Volume stays at 0 afterwards, and must be raised before the next Play() is heard.
  return FadeTo(0, seconds).OnComplete([this] { Stop(); });
}

void AudioSource::OnEnable() {
  if (_playOnEnable) Play();
}

}  // namespace perch
