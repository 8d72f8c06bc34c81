/*
 * Lists the states the bird can be in, one at a time.
 */
#pragma once

namespace perch {

enum class BirdState {
  None,
  Idle,
  Bouncing,
  Stretching,
  Preening,
  Moving,
  Dancing,
  Flying,
  Transitioning,
  Eating
};

}  // namespace perch
