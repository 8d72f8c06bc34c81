#pragma once

#include <optional>
#include <vector>

#include "body/bird_foot.h"

namespace perch {

class BirdBranchWalk;
class BirdFeet;
class WalkableBranch;
struct FeetLayout;

// Carries the whole bird through the air with its wings beating, and hands it back to the branch
// walk when it has landed. A flight that is cancelled is rejected with "Flight Interrupted". On its
// last day the bird flies at half speed.
class BirdFlight : public Component {
public:
  // The speeds are durations, in seconds.
  struct Settings {
    float landingSpeed = 1.1f;
    Ease landingEase = Ease::OutCubic;
    float flyAwaySpeed = 0.8f;
    Ease flyAwayEase = Ease::InQuad;
    float pathFlightPathSpeed = 1.3f;
    float flightHeight = 0.55f;
  };

  BirdFlight(Settings settings, BirdFeet& feet, BirdBranchWalk& walk,
             std::vector<Ref<SceneObject>> wingCovers);

  // Cannot be cancelled, and leaves the walk paused for the landing that follows.
  Promise<> FlyUpOffscreen(Vec3 endPos);
  // Lands with the feet at the given places, where it cannot walk.
  Promise<> FlyToBranch(Vec3 startPos, Vec3 birdPos, BirdFoot::TransformInfo leftFootTarget,
                        BirdFoot::TransformInfo rightFootTarget, bool reverseFeet);
  // Rejected too when cancelled: a placement left waiting on it would hold the screen, and the
  // next placement there would find nothing to do and leave the bird in the air.
  Promise<> FlyToBranch(Vec3 startPos, WalkableBranch& branch, float branchPos);
  // An arc from where the bird is. A foot scale of 0 or less leaves the feet as they are.
  Promise<> BranchToBranch(WalkableBranch& targetBranch, bool pauseBranchWalkAfter,
                           float targetBranchPos = 0.5f, bool overrideFlightSpeed = false,
                           float flightSpeed = 0, float targetFootScale = -1,
                           bool customBranchOffset = false, Vec3 customOffset = {});
  // From where the bird is, through the points; it is then back between its feet.
  Promise<> FlyAlongPath(std::vector<Vec3> points, float duration);
  void CancelFlight();
  Promise<> GetReadyForFlight();

  bool FlyingUp() const { return _flyingUp; }
  bool InTheAir() const { return _flyingUp || (_flightPromise && _flightPromise->Pending()); }

  void SetFootScale(const FeetLayout& scale);
  void ToggleFlyingAnimation(bool flying);
  // The wing covers are the folded wings, which the animation controller swaps for spread ones.
  void WingOpened() { ShowWingCovers(false); }
  void WingClosed() { ShowWingCovers(true); }

private:
  struct Landing {
    Vec3 start;
    Vec3 bird;
    BirdFoot::TransformInfo leftFoot;
    BirdFoot::TransformInfo rightFoot;
    bool reverseFeet;
  };
  struct Arc {
    Ref<WalkableBranch> branch;
    float branchPos;
    float seconds;
    float footScale;
    bool pauseWalkAfter;
    std::optional<Vec3> offsetAfter;
  };

  // Makes this the one flight in progress; `start` returns its routine.
  Promise<> Begin(const std::function<Routine()>& start);
  Routine LandOnTargets(Landing landing);
  Routine LandOnBranch(Vec3 startPos, Ref<WalkableBranch> branch, float branchPos);
  Routine FlyArc(Arc arc);
  Routine FollowPoints(std::vector<Vec3> points, float duration);
  Tween Descend(const Landing& landing);
  // Makes that branch the bird's own, and tells where body and feet will stand on it.
  Landing AimAt(WalkableBranch& branch, float branchPos);
  void TakeOff();
  void TouchDown(bool pauseWalk);
  void StopMoving();
  void ParentFeetTo(SceneObject& parent);
  void ShowWingCovers(bool shown);

  Settings _settings;
  Ref<BirdFeet> _feet;
  Ref<BirdBranchWalk> _walk;
  std::vector<Ref<SceneObject>> _wingCovers;
  Ref<SceneObject> _feetParent;
  std::optional<Promise<>> _flightPromise;
  Routine _flight;
  Tween _move;
  bool _flyingUp = false;
};

}  // namespace perch
