/*
 * Picks one mood from the state of the body, passes it to the animation controller, then aims the
 * pupils and shapes the mouth. LateUpdate settles the mood first, because the pupils wander only
 * when it is empty. The gaze is eased from frame to frame, while the mouth is worked out afresh
 * from the angles of the two beak halves.
 */
#include "body/bird_face.h"

#include <utility>

#include "body/bird_movement.h"
#include "body/bird_sad.h"
#include "body/bird_sleeping.h"
#include "body/character_blink.h"
#include "body/fruit.h"
#include "engine/render/sprite_renderer.h"

namespace perch {
namespace {

// The gaze is a pupil's distance from the middle of its eye: x towards the beak, y up.
constexpr float GAZE_LIMIT = 0.021f;
constexpr Vec2 RESTING_GAZE{0.008f, -0.003f};
constexpr float GAZE_SPEED = 22;

}  // namespace

void BirdFace::LateUpdate() {
  ShowMood();
  MovePupils();
  FitMouth();
}

// The first match wins, so a tickled bird giggles even in the yelling pose. The names double as
// the controller's bools, and being literals they can be kept in _mood.
std::string_view BirdFace::MoodNow() const {
  const BirdMovement& movement = *_parts.movement;
  const std::string_view pose = movement.Pose();
  if (_parts.sleeping->Asleep()) return "Asleep";
  if (pose == "Eating") return "Munching";
  if (movement.OfferedFruit()) return "Eager";
  if (movement.Tickled()) return "Giggling";
  if (pose == "YellingAlt") return "Yelling";
  if (pose == "Shy") return "Shy";
  return _parts.sad->Sad() ? "Sad" : "";
}

void BirdFace::ShowMood() {
  if (const std::string_view mood = MoodNow(); mood != _mood) {
    // Off before on, so that no two moods are set at once.
    if (!_mood.empty()) _parts.movement->SetBool(_mood, false);
    if (!mood.empty()) _parts.movement->SetBool(mood, true);
    _mood = mood;
  }
  const bool smiling = _parts.blink->HeldClosed() && _mood != "Asleep" && _mood != "Sad";
  if (std::exchange(_smiling, smiling) != smiling) {
    _parts.closedEyes->SetSprite(smiling ? "bird/eyes-smiling" : "bird/eyes-closed");
  }
}

void BirdFace::MovePupils() {
  _untilGlance -= Time::Delta();
  if (_untilGlance <= 0) {
    _untilGlance = _random.Range(0.7f, 3.2f);
    // More often than not it looks back at the player.
    const Vec2 away{_random.Range(-1.0f, 0.7f), _random.Range(-0.5f, 0.7f)};
    _glance = _random.Value() < 0.45f ? away * GAZE_LIMIT : Vec2(0);
  }

  const Vec3 look = _parts.look->LocalPosition();
  Vec2 wanted = RESTING_GAZE + Vec2(look.z, look.y) + (_mood.empty() ? _glance : Vec2(0));
  if (const Fruit* fruit = _parts.movement->OfferedFruit()) {
    const SceneObject& head = _parts.movement->GetTransformForJoint(Joint::Head);
    const Vec3 seen = head.InverseTransformPoint(fruit->PositionAtDepth(head.Position().z));
    wanted = {seen.z, seen.y};
  }
  // Keeps the direction and cuts the length to GAZE_LIMIT: a fruit seen at (0.3, 0.4) gives
  // (0.0126, 0.0168).
  wanted = Normalised(wanted) * std::min(glm::length(wanted), GAZE_LIMIT);
  _gaze = Lerp(_gaze, wanted, GAZE_SPEED * Time::Delta());
  for (const auto& pupil : _parts.pupils) pupil->SetLocalPosition({0, _gaze.y, _gaze.x});
}

// The mouth is drawn as a right angle; squashed, its edges lie along the two halves of the beak.
void BirdFace::FitMouth() {
  const float top = DeltaAngle(0, _parts.beakTop->LocalEuler().x);
  // With the top at -20 degrees and the bottom at 30, half is 25: the mouth turns to 5, midway,
  // and is scaled to about 0.42 in y and 0.91 in z. A shut beak gives 0 and a mouth without
  // height.
  const float half = DeltaAngle(top, _parts.beakBottom->LocalEuler().x) / 2;
  _parts.mouth->SetLocalEuler({top + half, 0, 0})
      .SetLocalScale({1, std::sin(half * DEG_TO_RAD), std::cos(half * DEG_TO_RAD)});
}

}  // namespace perch
