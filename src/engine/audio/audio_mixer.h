#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"

namespace perch {

class AudioMixer;

// The mixer's floor, in decibels. At this level, or any below it, nothing is heard at all.
constexpr float SILENCE = -80;

// A branch of the mixer. What plays through it takes its level and pitch, and those of its parents.
class AudioMixerGroup {
public:
  AudioMixerGroup(const AudioMixer& mixer, const AudioMixerGroup* parent)
      : _mixer(mixer), _parent(parent) {}

  float Gain() const;
  float Pitch() const { return _pitch * (_parent ? _parent->Pitch() : 1); }

private:
  friend class AudioMixer;

  float SnapshotGain() const;

  const AudioMixer& _mixer;
  const AudioMixerGroup* _parent;
  float _volume = 0;
  float _pitch = 1;
  float _gainBefore = 1;
  float _gainAfter = 1;
};

// A prepared mix: a level in decibels for each group that it has a say in.
struct AudioMixerSnapshot {
  std::vector<std::pair<AudioMixerGroup*, float>> Levels;
};

// A tree of groups. A group's level is that of the present snapshot plus that of its own exposed
// parameter, so the two never fight.
class AudioMixer : public Owner {
public:
  AudioMixerGroup& AddGroup(const AudioMixerGroup* parent = nullptr);
  void ExposeVolume(std::string name, AudioMixerGroup& group, float decibels = 0);
  // A pitch is a ratio of speeds: 2 is an octave up.
  void ExposePitch(std::string name, AudioMixerGroup& group);

  // These throw std::out_of_range for a name that is not exposed.
  float GetFloat(std::string_view name) const;
  // Setting or tweening a parameter ends the tween that was moving it.
  void SetFloat(std::string_view name, float value);
  Tween TweenFloat(std::string_view name, float value, float seconds);

  // Takes the place of any transition under way. It goes on while game time is stopped.
  void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);

private:
  friend class AudioMixerGroup;

  struct Parameter {
    float* Value;
    float Floor;
    Tween Motion;
  };

  float Progress() const;

  std::deque<AudioMixerGroup> _groups;
  std::map<std::string, Parameter> _parameters;
  int64_t _transitionFrame = 0;
  float _transitionSeconds = 0;
};

}  // namespace perch
