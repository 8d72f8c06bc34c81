#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace perch {

class BirdFlight;

// Shared by all the animation states in which the wings are open. While any of them is playing it
// shows the spread wings in place of the folded ones.
class WingBehaviour : public StateBehaviour {
public:
  WingBehaviour(BirdFlight& flight, std::vector<Ref<SceneObject>> spreadWings);

  void OnStateEnter() override { Count(1); }
  void OnStateExit() override { Count(-1); }

private:
  void Count(int change);

  Ref<BirdFlight> _flight;
  std::vector<Ref<SceneObject>> _spreadWings;
  int _openStates = 0;
};

}  // namespace perch
