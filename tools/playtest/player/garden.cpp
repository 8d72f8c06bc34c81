#include "playtest/player/player.h"

namespace perch::playtest {

// WIRE(garden): plant the waiting shrubs.
void VisitGarden(Player& player) {
  player.Listen();
  player.Admire("garden");
  player.GoBack();
}

}  // namespace perch::playtest
