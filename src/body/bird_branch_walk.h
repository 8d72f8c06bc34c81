#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace perch {

class BirdFeet;
class BirdFoot;
class WalkableBranch;

// Hops the bird along its branch step by step, and keeps its body between its feet. A branch
// position runs from 0, the end of the branch's curve and "left", to 1, its start and "right".
class BirdBranchWalk : public Component {
public:
  enum class Heading { Nowhere, Left, Right };

  struct Settings {
    // A hop is cut into as many equal steps of at least this length as fit.
    float minHopDistance = 0.3f;
    // From the point between the feet to the body.
    Vec3 branchOffset{0};
    // In whole steps of a foot: how long until the trailing foot starts, and then until the end.
    float stepOverlap = 1;
    float stepEndOverlap = 1;
  };

  BirdBranchWalk(Settings settings, BirdFeet& feet, WalkableBranch* branch);

  void Init();
  void UpdateBranch(WalkableBranch& branch);
  void ToggleCentreXOffset(bool offset);

  // Takes the place of a hop in progress, whose promise then stays pending.
  Promise<> HopToNewPosition(float target);
  // Sets off for an end of the branch, unless the bird is there or on its way.
  void HeadInDirection(bool left);
  // The hop stops at the end of its present step.
  void CancelHop(bool cancelHeading);
  // Cancels the hop, and resolves once no step is under way.
  Promise<> FinishStep();
  bool Stepping() const { return _stepping; }

  void SnapToNewBranchPosition(float position);
  void UpdateTarget(float position) { BirdBranchPos = position; }
  void QuickLerpToGoodFooting(Vec3 customOffset);
  Vec3 GetFootTargetPosition(bool leftFoot, float position) const;
  Vec3 GetBirdTargetPosition(Vec3 leftFoot, Vec3 rightFoot) const;

  // Raised just before each foot lands.
  Event<> EventNewFootstep;
  // The feet go on stepping, but the body no longer follows them.
  bool Paused = false;
  float BirdBranchPos = 0.5f;

protected:
  void Update() override;

private:
  Routine Hop(float target);
  Routine Step(float position, bool leftFootLeads);
  Routine MoveFoot(BirdFoot& foot, float position);
  Routine ChangeHeading(Heading heading);
  void SteppingReset();
  Vec3 BodyPoint(float position) const;

  Settings _settings;
  Ref<BirdFeet> _feet;
  Ref<WalkableBranch> _branch;
  Vec3 _currentBranchOffset;
  Heading _heading = Heading::Nowhere;
  bool _stepping = false;
  bool _midStep = false;
  bool _hopCancelled = false;
  Routine _hopRoutine;
  Routine _stepRoutine;
  Routine _changeHeadingRoutine;
  std::optional<Promise<>> _stepPromise;
};

}  // namespace perch
