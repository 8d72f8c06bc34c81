/*
 * Works out the linear gain that sources ask of a group. A parameter name points straight at a
 * field of its group, so a value that is set or tweened counts from the next reading of the gain.
 * Snapshots act on a separate pair of gains in the group, blended by one progress that the whole
 * mixer shares.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"

namespace perch {
namespace {

constexpr float LOWEST_PITCH = 0.01f;

// At -20 dB this gives 0.1. At -80 it gives exactly 0, not 0.0001, so a caller can test for gain >
// 0.
float GainOf(float decibels) { return decibels > SILENCE ? std::pow(10.0f, decibels / 20) : 0; }

}  // namespace

float AudioMixerGroup::Gain() const {
  return GainOf(_volume) * SnapshotGain() * (_parent ? _parent->Gain() : 1);
}

// Gains are blended, not decibels, which would leave a hole in the middle of a cross-fade.
float AudioMixerGroup::SnapshotGain() const {
  return std::lerp(_gainBefore, _gainAfter, _mixer.Progress());
}

AudioMixerGroup& AudioMixer::AddGroup(const AudioMixerGroup* parent) {
  // A deque that grows at its end leaves its elements in place, so parent pointers, exposed fields
  // and this reference stay valid.
  return _groups.emplace_back(*this, parent);
}

void AudioMixer::ExposeVolume(std::string name, AudioMixerGroup& group, float decibels) {
  group._volume = decibels;
  _parameters[std::move(name)] = {&group._volume, SILENCE};
}

void AudioMixer::ExposePitch(std::string name, AudioMixerGroup& group) {
  _parameters[std::move(name)] = {&group._pitch, LOWEST_PITCH};
}

float AudioMixer::GetFloat(std::string_view name) const {
  return *_parameters.at(std::string(name)).Value;
}

void AudioMixer::SetFloat(std::string_view name, float value) {
  const Parameter& parameter = _parameters.at(std::string(name));
  // Left alive, the tween would write over the new value.
  parameter.Motion.Kill();
  *parameter.Value = std::fmax(value, parameter.Floor);
}

Tween AudioMixer::TweenFloat(std::string_view name, float value, float seconds) {
  Parameter& parameter = _parameters.at(std::string(name));
  parameter.Motion.Kill();
  parameter.Motion =
      tween::Field(*this, *parameter.Value, std::fmax(value, parameter.Floor), seconds)
          .SetEase(Ease::InOutQuad)
          .SetTarget(*this);
  return parameter.Motion;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
  // The blend as it stands becomes the new start, so an interrupted transition does not jump. This
  // must come before the frame and seconds change, since Progress() reads them. A group that the
  // snapshot leaves out keeps its old target.
  for (AudioMixerGroup& group : _groups) group._gainBefore = group.SnapshotGain();
  for (const auto& [group, decibels] : snapshot.Levels) group->_gainAfter = GainOf(decibels);
  _transitionFrame = Time::FrameCount();
  _transitionSeconds = seconds;
}

float AudioMixer::Progress() const {
  const float elapsed = (Time::FrameCount() - _transitionFrame) * Time::STEP;
  // A transition of zero seconds ends here, before the division.
  if (elapsed >= _transitionSeconds) return 1;
  const float t = elapsed / _transitionSeconds;
  return t * t * (3 - 2 * t);
}

}  // namespace perch
