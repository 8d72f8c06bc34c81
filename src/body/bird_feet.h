#pragma once

#include <array>

#include "body/bird_foot.h"

namespace perch {

// The bird's two feet. They are not children of the bird, so that they stay where they are put
// while the body moves. The right foot stands towards the end of the branch's curve.
class BirdFeet : public Component {
public:
  struct Settings {
    BirdFoot::Parameters step;
    // Where the feet hang under the flying bird.
    Vec3 leftFootLocalBirdPos{0};
    Vec3 rightFootLocalBirdPos{0};
  };

  BirdFeet(Settings settings, SceneObject& leftBone, SceneObject& rightBone)
      : _settings(settings), _leftFoot(leftBone), _rightFoot(rightBone) {}

  void Init(const SceneObject& root, WalkableBranch* branch);
  bool Initialised() const { return _initialised; }
  void UpdateBranch(WalkableBranch* branch);

  // Ends any step. Feet that are off their branch take no new ones.
  void ToggleFlying(bool flying);
  bool OffBranch() const { return _offBranch; }
  // For feet that are being carried by the body.
  void SetFeetToLocalPositions(bool reverse);

  BirdFoot& LeftFoot() { return _leftFoot; }
  BirdFoot& RightFoot() { return _rightFoot; }
  std::array<BirdFoot*, 2> Both() { return {&_leftFoot, &_rightFoot}; }
  Vec3 Midpoint() const { return (_leftFoot.Position() + _rightFoot.Position()) / 2.0f; }

private:
  // Both feet step alike, one on either side of the body, and at half speed on the bird's last day.
  void SetFootParameters();

  Settings _settings;
  BirdFoot _leftFoot;
  BirdFoot _rightFoot;
  bool _initialised = false;
  bool _offBranch = false;
};

}  // namespace perch
