#pragma once

#include <array>
#include <string_view>

#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace perch {

class BirdMovement;
class BirdSad;
class BirdSleeping;
class CharacterBlink;
class SpriteRenderer;

// Makes the face agree with the body. It gives the animation controller the mood of the moment,
// lets closed eyes smile, moves the pupils about, and fills the open beak with a mouth.
class BirdFace : public Component {
public:
  struct Parts {
    Ref<BirdMovement> movement;
    Ref<BirdSleeping> sleeping;
    Ref<BirdSad> sad;
    Ref<CharacterBlink> blink;
    Ref<SpriteRenderer> closedEyes;
    std::array<Ref<SceneObject>, 2> pupils;
    // The animation controller turns the gaze by moving this.
    Ref<SceneObject> look;
    Ref<SceneObject> beakTop;
    Ref<SceneObject> beakBottom;
    Ref<SceneObject> mouth;
  };

  explicit BirdFace(Parts parts) : _parts(std::move(parts)) {}

protected:
  void LateUpdate() override;

private:
  // Empty when the bird is calm.
  std::string_view MoodNow() const;
  void ShowMood();
  void MovePupils();
  void FitMouth();

  Parts _parts;
  std::string_view _mood;
  bool _smiling = false;
  // Its own, so that a glance never changes what the game's dice roll.
  RandomSource _random;
  float _untilGlance = 1;
  Vec2 _glance{0};
  Vec2 _gaze{0};
};

}  // namespace perch
