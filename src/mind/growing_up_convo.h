#pragma once

#include <optional>
#include <string_view>

#include "mind/abstract_convo.h"

namespace perch {

// The four talks with which the stages of the bird's life end. Here the stages count from 0.
class GrowingUpConvo : public AbstractConvo {
public:
  // The stage whose talk is due. None is, until the player knows the waterfall and has a poem.
  static std::optional<int> ReadyForAgeStage(const BirdMemory& memory);
  static const char* GetLifeConvoForAgeStage(int stage);
  static std::optional<int> StageOfStory(std::string_view storyKey);
  static bool IsGrowingUpConvo(std::string_view data) { return StageOfStory(data).has_value(); }

  // The talks that end the four stages. One that comes late puts the bird back to the first day of
  // its next stage.
  Promise<> EndOfYouthConvo() { return EndOfStage(0); }
  Promise<> EndOfYoungAdulthoodConvo() { return EndOfStage(1); }
  Promise<> EndOfMiddleAgedConvo() { return EndOfStage(2); }
  Promise<> EndOfOldConvo() { return EndOfStage(3); }

private:
  Promise<> EndOfStage(int stage);
};

}  // namespace perch
