#pragma once

#include "speech/localisable_dialogue.h"

namespace perch {

class BirdMemory;
struct Forecast;

// Chooses how the bird says hello: by the date, a long absence or the moon, and otherwise at random
// by the weekday, the hour and how often the player has come today.
class GreetingConvo {
public:
  static LocalisableDialogue GetGreeting(const BirdMemory& memory, const Forecast* forecast);
  static bool ShouldBeSleeping();
};

}  // namespace perch
