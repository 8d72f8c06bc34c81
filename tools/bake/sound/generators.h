#pragma once

#include "bake/sound/options.h"
#include "bake/sound/signal.h"

namespace perch::bake {

// What a generator is given to make one sounding of a layer.
struct Take {
  Options& options;
  Dice& dice;
  // The layer's `for=`, or else the whole clip.
  float seconds;
  float clipSeconds;
  // The length of a beat at the clip's tempo.
  float beat;
  // The strength of the clip's wind from its start to its end, between 0 and 1. All layers share
  // it, so leaves rustle when the air moves.
  const Curve& wind;
};

// Notes on an instrument.
Samples Play(Take& take);

// Sounds with a pitch.
Samples Chirp(Take& take);
Samples Tone(Take& take);
Samples Knock(Take& take);

// Sounds without one.
Samples Noise(Take& take);
Samples Grains(Take& take);
Samples Bubbles(Take& take);

}  // namespace perch::bake
