#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

// Eyes that blink at random, and that can be held closed, shocked, hollow (blushing) or shy. Those
// states pause the blinking, until the eyes are opened or made normal again.
class CharacterBlink : public Component {
public:
  struct Settings {
    float minTimeBetweenBlinks = 1;
    float maxTimeBetweenBlinks = 4;
    float shockedPupilSize = 0.5f;
  };
  struct Parts {
    Ref<SceneObject> open;
    Ref<SceneObject> closed;
    Ref<SceneObject> hollow;
    std::vector<Ref<SceneObject>> pupils;
  };

  CharacterBlink(Settings settings, Parts parts);

  Routine Blink();
  void CloseEyes();
  // Refused while the eyes are shy, and while blinking is paused unless forced.
  void OpenEyes(bool forceOverride = false);
  void ShockedEyes();
  // Brings the pupils back and ends a stare. Refused while blinking is paused, unless forced, and
  // it never resumes blinking: paused eyes stay open, or closed, until the next OpenEyes.
  void NormalEyes(bool forceOverride = false);
  void HollowEyes();
  void SetShyEyes(bool shy);

  bool IsOpen() const { return _parts.open && _parts.open->Active(); }
  // Closed for longer than a blink.
  bool HeldClosed() const { return _paused && !IsOpen(); }

protected:
  void Awake() override;
  void Update() override;

private:
  void DrawNextBlinkTime();
  void ShowOpen(bool open);
  void ShowHollow(bool hollow);
  void ScalePupils(float size, float seconds);

  Settings _settings;
  Parts _parts;
  float _startPupilSize = 1;
  float _timer = 0;
  float _nextBlinkTime = 0;
  bool _paused = false;
  bool _shyEyes = false;
};

}  // namespace perch
