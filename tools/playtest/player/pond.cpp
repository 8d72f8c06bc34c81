#include "playtest/player/player.h"

namespace perch::playtest {

// WIRE(pond): hold notes on the waterfall until every pad is open, and take the seed.
void PlayPond(Player& player) { player.Admire("pond"); }

}  // namespace perch::playtest
