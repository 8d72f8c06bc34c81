/*
 * Counts the open-wing states, so the wings stay open when one state is entered before another is
 * left.
 */
#include "body/wing_behaviour.h"

#include "body/bird_flight.h"

namespace perch {

WingBehaviour::WingBehaviour(BirdFlight& flight, std::vector<Ref<SceneObject>> spreadWings)
    : _flight(flight), _spreadWings(std::move(spreadWings)) {
  // Applies the closed look from the start.
  Count(0);
}

void WingBehaviour::Count(int change) {
  _openStates += change;
  const bool open = _openStates > 0;
  open ? _flight->WingOpened() : _flight->WingClosed();
  for (const auto& wing : _spreadWings) wing->SetActive(open);
}

}  // namespace perch
