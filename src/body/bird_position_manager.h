#pragma once

#include "engine/scene/component.h"
#include "screens/screen_position.h"

namespace perch {

class BirdBehaviour;
class BirdBranchWalk;
class BirdFeet;
class BirdFlight;
class BirdMovement;
class LeafColourHandler;
class WalkableBranch;

// Puts the bird on the perch of each of the main scene's three screens, and flies it between them.
// A newer request takes the place of an older one, whose promise then stays pending.
class BirdPositionManager : public Component {
public:
  struct Settings {
    // From the point between the feet to the body, on the front branch.
    Vec3 frontBranchOffset{0};
  };
  struct Parts {
    Ref<SceneObject> bird;  // Carries the behaviour, movement, flight, walk and feet.
    Ref<WalkableBranch> defaultBranch;
    Ref<WalkableBranch> leftBranch;
    Ref<WalkableBranch> frontSmallerBranch;
    Ref<LeafColourHandler> colours;  // May be empty.
  };

  BirdPositionManager(Settings settings, Parts parts);

  void Initialise();
  // Lands the bird on that screen, or, the first time, leaves it standing on the middle one.
  // Rejects with "Already flying or already there." when there is nothing to do.
  Promise<> SetBirdPosition(ScreenPosition state, bool firstTime = false, bool forceSet = false);
  // Flies up off the screen `currentState` and lands on the next one.
  Promise<> FlyUpAndToScreen(ScreenPosition currentState, bool goingRight);
  // Flies to the middle screen's small front branch, or back.
  Promise<> FlyToBranch(bool frontBranch);

private:
  void DropRequest();
  Routine Place(ScreenPosition state, bool firstTime, bool forced, bool interrupt);
  Routine FlyUpAndPlace(ScreenPosition from);
  Routine ChangeBranch(bool frontBranch);
  Routine LandOnWaterfall();
  Routine LandOnMiddle(bool firstTime);
  Routine LandOnWeather();
  Routine WaitForAction();

  Settings _settings;
  Parts _parts;
  Ref<BirdMovement> _movement;
  Ref<BirdBehaviour> _behaviour;
  Ref<BirdFlight> _flight;
  Ref<BirdBranchWalk> _walk;
  Ref<BirdFeet> _feet;
  Quat _defaultBirdRotation{1, 0, 0, 0};
  Vec3 _defaultBirdScale{1};
  bool _dead = false;

  ScreenPosition _targetPosition = ScreenPosition::Default;
  // False from a take-off until the landing, even one that never comes.
  bool _perched = true;
  // The request in progress, the screen that it is for, and whether it began with a fly-up.
  Routine _request;
  ScreenPosition _requested = ScreenPosition::Default;
  bool _flying = false;
};

}  // namespace perch
