#pragma once

#include "playtest/player/player.h"

namespace perch {
struct SeedHole;
}

namespace perch::playtest {

// Picks up the shrub that is on offer, carries it to the hole, by way of the screen's edge if that
// is out of sight, and lets go.
void CarryShrub(Hand& hand, const SeedHole& hole);

}  // namespace perch::playtest
