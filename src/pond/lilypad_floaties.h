#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace perch {

class SpriteRenderer;

// A cluster of tiny leaves that turns idly on the water. It can gather itself into a ball of light
// to hop from one lily pad to another.
class LilypadFloaties : public Component {
public:
  struct Settings {
    Vec2 rotationSpeed{-9, 9};  // Degrees a second.
    float disperseDistance = 2;
    float disperseSpeed = 1;
    Ease disperseEase = Ease::InQuart;
    float spriteEndScale = 0.03f;
  };
  struct Parts {
    std::vector<Ref<SpriteRenderer>> Floaties;
    // One unit across.
    Ref<SceneObject> Sphere;
    // The ring that spreads before its last flight.
    Ref<SpriteRenderer> CircleSprite;
  };
  LilypadFloaties(Settings settings, Parts parts);

  void SetFade(float alpha);
  Promise<> UpToCentre(Vec3 position);
  void Oscillate(float seconds);
  // Hops there. Unless it is the final hop, it spreads out again as it lands.
  Promise<> Complete(Vec3 nextPadPos, bool isFinal);
  Promise<> Disperse();

private:
  struct Place {
    Vec3 Position, Scale;
  };

  void Awake() override;
  void Update() override;
  void TurnIntoSphere();
  void MoveFloaty(size_t index, Place place, float seconds, Ease ease);

  Settings _settings;
  Parts _parts;
  std::vector<Place> _originalPlaces;
  float _rotationSpeed = 0;
  bool _dispersed = false;
};

}  // namespace perch
