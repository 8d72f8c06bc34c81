/*
 * Picks phrases for the mood talk from the answers in BirdMemory's PlayerMoods, whose last entry
 * counts as the latest. The question depends on that entry alone, so it is chosen before today's
 * answer goes in; the reply weighs today, the time before and the whole record, so it comes after.
 * Nothing is stored here.
 */
#include "mind/mood_convo.h"

#include <algorithm>

#include "mind/bird_memory.h"
#include "speech/bird_words.h"

namespace perch {

using Words = BirdWords;

namespace {

MoodConvo::LastMoodResponse LastResponse(const BirdMemory& memory) {
  using enum MoodConvo::LastMoodResponse;
  if (memory.PlayerMoods.empty()) return NeverAsked;
  return memory.PlayerMoods.rbegin()->second ? WasGood : WasBad;
}

}  // namespace

MoodConvo::Question MoodConvo::GetHowAreYouQuestion(const BirdMemory& memory) {
  using enum LastMoodResponse;
  const LastMoodResponse last = LastResponse(memory);
  if (last == NeverAsked) {
    return {Words::MoodAskFresh(memory), Words::MoodGood(memory), Words::MoodBad(memory)};
  }
  if (last == WasGood) {
    return {Words::MoodAskStillGood(memory), Words::MoodStillGood(memory),
            Words::MoodBadNow(memory)};
  }
  return {Words::MoodAskStillBad(memory), Words::MoodBetter(memory), Words::MoodStillBad(memory)};
}

LocalisableDialogue MoodConvo::GetBirdMoodResponse(const BirdMemory& memory) {
  const auto& moods = memory.PlayerMoods;
  const bool goodToday = moods.empty() || moods.rbegin()->second;
  const auto reply = [&](Phrase good, Phrase bad) { return (goodToday ? good : bad)(memory); };
  if (moods.size() <= 1) return reply(Words::MoodAnswerGoodFirst, Words::MoodAnswerBadFirst);

  const bool goodBefore = std::next(moods.rbegin())->second;
  // The bird is an optimist, and counts one good day extra.
  const auto goodDays =
      1 + std::ranges::count_if(moods, [](const auto& day) { return day.second; });
  // One good day in three gives 2 * 2 > 3, mostly good; one in four gives 2 * 2 > 4, which fails.
  const bool mostlyGood = 2 * goodDays > std::ssize(moods);
  // The last answer before today goes against the general trend, so the reply calls the record
  // mixed.
  if (goodBefore != mostlyGood) {
    return reply(Words::MoodAnswerMixButGoodToday, Words::MoodAnswerMixButBadToday);
  }
  if (mostlyGood) return reply(Words::MoodAnswerUsuallyGood, Words::MoodAnswerUsuallyGoodNotToday);
  return reply(Words::MoodAnswerUsuallyBadNotToday, Words::MoodAnswerUsuallyBad);
}

}  // namespace perch
