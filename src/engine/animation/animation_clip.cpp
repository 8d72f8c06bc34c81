/*
 * Samples an animation clip and sets the position, rotation and scale of its target objects. Pose
 * gathers the values first: Include registers the objects with their rest state, Mix and MixFrom
 * blend into Now, and Apply writes to the scene. Animation plays one clip through such a pose,
 * with a time that keeps growing across loops.
 */
#include "engine/animation/animation_clip.h"

#include <utility>

namespace perch {
namespace {

// Which of position, rotation and scale a channel belongs to.
int PartOf(AnimationClip::Channel channel) { return std::min(static_cast<int>(channel) / 3, 2); }

}  // namespace

float AnimationClip::TimeAfter(float seconds) const {
  return Loops && Length > 0 ? Repeat(seconds, Length) : std::min(seconds, Length);
}

// The start is excluded and the end included, so adjoining frames do not raise a moment twice.
// With Length 2, a moment at 0.5 and an end of 4.6, laps is 2 and latest is 4.5.
void AnimationClip::RaiseEvents(float from, float to,
                                const Event<const std::string&>& event) const {
  for (const Moment& moment : Events) {
    const float laps = Loops ? std::max(std::floor((to - moment.Time) / Length), 0.0f) : 0;
    const float latest = moment.Time + laps * Length;
    if (from < latest && latest <= to) event.Raise(moment.Name);
  }
}

void Pose::Include(const AnimationClip& clip) {
  for (const auto& track : clip.Tracks) {
    if (!track.Target) continue;
    Entry* entry = EntryOf(track.Target);
    if (!entry) {
      const SceneObject& object = *track.Target;
      // Brings angles into -180 to 180, so 350 becomes -10 and mixes with small angles the short
      // way.
      const Vec3 angles = glm::mod(object.LocalEuler() + 180.0f, 360.0f) - 180.0f;
      entry = &_entries.emplace_back(
          Entry{track.Target, {object.LocalPosition(), angles, object.LocalScale()}});
    }
    entry->Animated[PartOf(track.Moves)] = true;
  }
  Reset();
}

void Pose::Reset() {
  for (Entry& entry : _entries) std::ranges::copy(entry.Rest, entry.Now);
}

void Pose::Mix(const AnimationClip& clip, float time, float weight) {
  for (const auto& track : clip.Tracks) {
    Entry* entry = EntryOf(track.Target);
    if (!entry) continue;
    Vec3& part = entry->Now[PartOf(track.Moves)];
    const float value = track.Values.Evaluate(time);
    if (track.Moves == AnimationClip::Channel::Scale) {
      part = Lerp(part, Vec3(value), weight);
    } else {
      float& axis = part[static_cast<int>(track.Moves) % 3];
      axis = Lerp(axis, value, weight);
    }
  }
}

// Entries are paired by position, so both poses must have included the same objects in the same
// order.
void Pose::MixFrom(const Pose& other, float weight) {
  for (size_t i = 0; i < _entries.size(); ++i) {
    for (int part = 0; part < 3; ++part) {
      _entries[i].Now[part] = Lerp(_entries[i].Now[part], other._entries[i].Now[part], weight);
    }
  }
}

void Pose::Apply() const {
  for (const Entry& entry : _entries) {
    SceneObject* object = entry.Target.Get();
    if (!object) continue;
    if (entry.Animated[0]) object->SetLocalPosition(entry.Now[0]);
    if (entry.Animated[1]) object->SetLocalEuler(entry.Now[1]);
    if (entry.Animated[2]) object->SetLocalScale(entry.Now[2]);
  }
}

Pose::Entry* Pose::EntryOf(const Ref<SceneObject>& target) {
  const auto found = std::ranges::find(_entries, target, &Entry::Target);
  return found == _entries.end() ? nullptr : &*found;
}

void Animation::Play() {
  _time = 0;
  _playing = true;
  Show();
  // Starting from -1 lets a moment at time 0 be raised, as the start is excluded.
  _clip.RaiseEvents(-1, 0, EventClip);
}

void Animation::Update() {
  if (!_playing) return;
  const float before = std::exchange(_time, _time + Time::Delta());
  // Settled before the events are raised, so an EventClip listener that calls Play is not stopped
  // again.
  _playing = _clip.Loops || _time < _clip.Length;
  Show();
  _clip.RaiseEvents(before, _time, EventClip);
}

void Animation::Show() {
  _pose.Mix(_clip, _clip.TimeAfter(_time), 1);
  _pose.Apply();
}

}  // namespace perch
