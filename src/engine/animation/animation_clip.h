#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace perch {

// Curves for the transforms of some objects, and named moments along the way.
struct AnimationClip {
  // Rotations are Euler angles. All are local to the object's parent.
  enum class Channel {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,  // All three at once.
  };
  struct Track {
    Ref<SceneObject> Target;
    Channel Moves;
    Curve Values;
  };
  struct Moment {
    float Time;
    std::string Name;
  };

  float Length = 1;
  bool Loops = false;
  std::vector<Track> Tracks;
  std::vector<Moment> Events;

  // The place within the clip after it has played for so long.
  float TimeAfter(float seconds) const;
  // Reports the events after `from` up to and with `to`. A clip that begins passes a negative
  // `from`.
  void RaiseEvents(float from, float to, const Event<const std::string&>& event) const;
};

// The animated channels of a set of objects. Clips are mixed into it, and it is then written to the
// objects. A channel that no playing clip moves goes back to the value that it was found with.
class Pose {
public:
  void Include(const AnimationClip& clip);
  void Reset();
  // Takes the clip's values so far, from 0 to 1, in place of those that the pose has.
  void Mix(const AnimationClip& clip, float time, float weight);
  // Moves this pose towards another, which includes the same clips.
  void MixFrom(const Pose& other, float weight);
  void Apply() const;

private:
  struct Entry {
    Ref<SceneObject> Target;
    Vec3 Rest[3];  // Position, rotation and scale.
    Vec3 Now[3];
    bool Animated[3] = {};
  };
  Entry* EntryOf(const Ref<SceneObject>& target);

  std::vector<Entry> _entries;
};

// Plays one clip on demand.
class Animation : public Component {
public:
  explicit Animation(AnimationClip clip) : _clip(std::move(clip)) {}

  void Play();  // From its start.
  void Stop() { _playing = false; }
  bool Playing() const { return _playing; }

  Event<const std::string&> EventClip;

private:
  void Awake() override { _pose.Include(_clip); }
  void Update() override;
  void Show();

  AnimationClip _clip;
  Pose _pose;
  float _time = 0;
  bool _playing = false;
};

}  // namespace perch
