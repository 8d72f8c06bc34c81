/*
 * Turns the measured motion of the body and head into small offsets on the puppet's bones, once a
 * frame after other movement. Two trackers give velocities, springs lag behind these, and the lag
 * becomes bend, stretch and sink.
 */
#include "body/bird_follow_through.h"

#include <utility>

#include "core/util/wave_utils.h"

namespace perch {
namespace {

constexpr float FASTEST = 1.2f;
constexpr float BREATH_FREQUENCY = 2.1f;

void Turn(SceneObject& bone, float degrees) { bone.SetLocalEuler({degrees, 0, 0}); }

}  // namespace

float BirdFollowThrough::Spring::Follow(float target) {
  // Speed is updated before Value. From rest, with a target of 1, a stiffness of 260 and a frame
  // of 0.01 seconds, Speed becomes 2.6 and Value 0.026.
  Speed += ((target - Value) * Stiffness - Speed * Damping) * Time::Delta();
  return Value += Speed * Time::Delta();
}

Vec3 BirdFollowThrough::Tracker::Velocity(Vec3 position, const SceneObject& bird) {
  // The first call has no last position and so yields no motion. The clamp below keeps a sudden
  // jump of the bird from flinging the bones.
  const Vec3 moved = position - std::exchange(Last, position).value_or(position);
  const Vec3 own = glm::inverse(bird.Rotation()) * moved / bird.WorldScale().y;
  return glm::clamp(own / Time::Delta(), -FASTEST, FASTEST);
}

void BirdFollowThrough::LateUpdate() {
  // The trackers divide by the frame time.
  if (Time::Delta() <= 0) return;
  const Vec3 bird = _birdTracker.Velocity(Object().Position(), Object());
  const Vec3 head = _headTracker.Velocity(_parts.face->Position(), Object());

  // The spring is still falling when the feet have stopped, which bends the legs.
  const float rise = _rise.Follow(bird.y);
  // If the bird has stopped while the spring is still at -0.4, the body heads for 0.024 below its
  // place. A positive lag is ignored.
  const float sink = std::min(rise - bird.y, 0.0f);
  const float breath = WaveUtils::SmoothSineWave(0, BREATH_FREQUENCY, 0.011f);
  const float stretch = 0.035f * rise;
  const Vec3 place = _parts.body->LocalPosition();
  _parts.body->SetLocalPosition(Lerp(place, Vec3(0, 0.06f * sink, 0), 20 * Time::Delta()));
  _parts.breath->SetLocalScale({1, 1 + breath + stretch, 1 + breath * 0.7f - stretch * 0.6f});

  const float tail = _tail.Follow(-9 * bird.y - 5 * bird.z);
  Turn(*_parts.tail, tail);
  Turn(*_parts.wing, 100 * breath + 0.7f * std::abs(tail));

  const float crest = _crest.Follow(-9 * head.y - 14 * head.z);
  Turn(*_parts.crest, crest + WaveUtils::SmoothSineWave(0, 1.6f, 2));
  Turn(*_parts.lowCrest, 1.3f * crest + WaveUtils::SmoothSineWave(1, 1.9f, 2.5f));

  Turn(*_parts.face, _chatter.Follow(-0.2f * DeltaAngle(0, _parts.beakBottom->LocalEuler().x)));
}

}  // namespace perch
