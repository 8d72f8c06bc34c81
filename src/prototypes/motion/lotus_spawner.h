#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace perch {

// Lets lotus leaves sink from high above, one after another, each drifting out to the next place on
// a circle.
class LotusSpawner : public Component {
public:
  static constexpr float DROP_HEIGHT = 79;

  struct Settings {
    Template lotus;
    float timeBetweenSpawns = 0.9f;
    float distBetween = 0.7f;  // Radians.
    float maxWidth = 30;
    Ease ease = Ease::InOutSine;
    // Seconds to drift out, to sink, and until a leaf is taken away again.
    float moveSpeed = 4;
    float ySpeed = 4;
    float lifetime = 12;
  };

  explicit LotusSpawner(Settings settings) : _settings(std::move(settings)) {}

private:
  void Update() override;
  void Spawn();

  Settings _settings;
  float _timer = 0;
  float _currentAngle = 0;
};

}  // namespace perch
