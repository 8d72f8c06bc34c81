#pragma once

namespace perch::playtest {

class Hand;

// Draws one of a few simple pictures on the paper that is up, with the crayons that suit it best.
void DrawSketch(Hand& hand, int number);

}  // namespace perch::playtest
