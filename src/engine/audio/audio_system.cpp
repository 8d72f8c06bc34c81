/*
 * Moves the playing sources on by one step, with or without an audible device, and gives voices to
 * those with some gain. A source's own position decides when its clip ends, not the device.
 * Flush() comes last, so that it takes in the voices and levels set in this step.
 */
#include "engine/audio/audio_system.h"

#include <cmath>
#include <utility>

#include "engine/app.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace perch {
namespace {

// A voice outlasts the short silences between notes.
constexpr float KEEP_SILENT_VOICE = 0.5f;

}  // namespace

void AudioSystem::Step() {
  auto& device = App::Current().Get<AudioDevice>();
  const bool audible = device.Audible();
  // Backwards, since a source that ends leaves the list.
  for (size_t i = _playing.size(); i-- > 0;) {
    AudioSource& source = *_playing[i];
    const double length = source._clip->Length;
    // A loop is wrapped below its length, so it passes this test. A clip of zero length stops
    // here, before fmod could divide by zero.
    if (source._position >= length) {
      source.Stop();
      continue;
    }
    const float pitch = source.Pitch * (source.Output ? source.Output->Pitch() : 1);
    if (audible) Sound(source, pitch, device);
    source._position += Time::STEP * pitch;
    if (source.Loop) source._position = std::fmod(source._position, length);
  }
  device.Flush();
}

void AudioSystem::Remove(AudioSource& source) {
  std::erase(_playing, &source);
  if (source._voice) App::Current().Get<AudioDevice>().Stop(std::exchange(source._voice, 0));
}

void AudioSystem::Sound(AudioSource& source, float pitch, AudioDevice& device) const {
  const float gain = source.Volume * (source.Output ? source.Output->Gain() : 1);
  // A source that is silent at first gets its voice when the gain rises, at the position it has
  // reached by then.
  if (!source._voice && gain > 0) {
    source._voice = device.Start(*source._clip, source.Loop, StartOf(source, device));
  }
  if (!source._voice) return;

  device.Adjust(source._voice, gain, pitch);
  source._silentFor = gain > 0 ? 0 : source._silentFor + Time::STEP;
  // Only the voice is given up: the position runs on, so the sound comes back where it would have
  // been.
  if (source._silentFor > KEEP_SILENT_VOICE) device.Stop(std::exchange(source._voice, 0));
}

// To keep time with another loop, only the device will do: the game's steps drift against it.
double AudioSystem::StartOf(const AudioSource& source, const AudioDevice& device) const {
  const double length = source._clip->Length;
  for (const AudioSource* other : _playing) {
    if (source._inStep && other->_inStep && other->_voice && other->_clip->Length == length) {
      // The device's position does not wrap: 9.5 s into a loop of 4 s means starting at 1.5.
      return std::fmod(device.Position(other->_voice), length);
    }
  }
  return source._position;
}

}  // namespace perch
