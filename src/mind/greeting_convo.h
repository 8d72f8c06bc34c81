#pragma once

#include "speech/localisable_dialogue.h"

namespace perch {

class BirdMemory;
struct Forecast;

// Chooses how the bird says hello: by the date, a long absence or the moon, and otherwise at random
// by the weekday, the hour and how often the player has come today.
class GreetingConvo {
public:
  // The first four are the rough times of day, in their order.
  enum class Greeting {
    Morning,
    Afternoon,
    Evening,
    LateNight,
    SeenYouALot,
    BeenAWhile,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
    Sunday,
    NewMoon,
    FullMoon,
    NewYear,
    Halloween,
  };

  static LocalisableDialogue GetGreeting(const BirdMemory& memory, const Forecast* forecast);
  // The words of a greeting; a value that names none gets the plain hello.
  static LocalisableDialogue GetLineForGreeting(Greeting greeting, const BirdMemory& memory);
  static bool ShouldBeSleeping();
};

}  // namespace perch
