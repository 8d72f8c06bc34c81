#pragma once

#include "speech/localisable_dialogue.h"

namespace perch {

class BirdMemory;

// Chooses how the bird asks how the player is, and what it says to the answer, by what the player
// said on earlier days.
class MoodConvo {
public:
  // What the player said the last time they were asked.
  enum class LastMoodResponse { NeverAsked, WasGood, WasBad };

  struct Question {
    LocalisableDialogue Words;
    LocalisableDialogue GoodAnswer;
    LocalisableDialogue BadAnswer;
  };

  static Question GetHowAreYouQuestion(const BirdMemory& memory);
  // The memory must hold today's answer.
  static LocalisableDialogue GetBirdMoodResponse(const BirdMemory& memory);
};

}  // namespace perch
