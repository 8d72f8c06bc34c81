/*
 * Plays the greeting, the mood question and the cheering up as sequences of awaited steps, and
 * saves what was said or answered. A step that stays pending stops the whole sequence around it.
 * The mood is saved and Remember called before the bird's response is chosen from the memory.
 */
#include "mind/abstract_intro_convo.h"

#include <algorithm>

#include "core/time/game_clock.h"
#include "dialogue/dialogue_runner.h"
#include "mind/bird_memory.h"
#include "mind/greeting_convo.h"
#include "mind/memory_save_load.h"
#include "mind/mood_convo.h"
#include "mind/weather_convo.h"
#include "speech/bird_words.h"
#include "speech/dialogue_config.h"

namespace perch {

Promise<> AbstractIntroConvo::HelloAndHowAreYouSequence() {
  co_await HandleGreeting();
  co_await TryHowAreYouSequence();
}

Promise<> AbstractIntroConvo::HandleGreeting() {
  using Saved = MemorySaveLoad;
  const char* node = nullptr;
  if (Saved::SecondPenultimateLastDay() && !Saved::GetSeenSecondPenultimateConvo()) {
    // Marked as seen before it plays, so a visit that is cut short does not bring it again.
    Saved::SetSeenSecondPenultimateConvo(true);
    node = DialogueConfig::SECOND_PENULTIMATE_LAST_DAY;
  } else if (Saved::PenultimateLastDay() && !Saved::GetSeenPenultimateConvo()) {
    Saved::SetSeenPenultimateConvo(true);
    node = DialogueConfig::PENULTIMATE_LAST_DAY;
  } else {
    return PlaySomeBirdWords(GreetingConvo::GetGreeting(*_memory, WeatherConvo::SavedForecast()));
  }
  // The ordinary greeting has returned by now, so this runs for the two special nodes alone.
  Saved::SetLastGreetingDate(GameClock::Now());
  return PlayDialogueNode(node);
}

Promise<> AbstractIntroConvo::TryHowAreYouSequence() {
  if (_memory->AskedMoodToday()) co_return;
  const MoodConvo::Question question = MoodConvo::GetHowAreYouQuestion(*_memory);
  co_await PlaySomeBirdWords(question.Words, true);
  const Promise<bool> answer =
      _dialogueRunner->RunDialogueOptions(question.GoodAnswer, question.BadAnswer);
  // Hold takes a promise without a value, hence the empty callback. If the choice is rejected the
  // flow stops here, so Value is read only from a real answer.
  co_await Hold(answer.Then(*this, [](bool) {}));
  MemorySaveLoad::SetMood(answer.Value());
  _memory->Remember();
  co_await PlaySomeBirdWords(MoodConvo::GetBirdMoodResponse(*_memory));
}

Promise<> AbstractIntroConvo::WakeUpSequence() { return PlaySomeBirdWords(BirdWords::WakeUp); }

Promise<> AbstractIntroConvo::CheerUpSequence() {
  // Today is already in the count, so 1 means that this is the first time. With two earlier days
  // it is 3, and the shorter words are used.
  const bool first = std::ranges::count_if(MemorySaveLoad::GetSadDays(), &SadData::CheeredUp) == 1;
  co_await Until([this] { return !_dialogueRunner->DialogueRunning; });
  co_await (first ? PlayDialogueNode(DialogueConfig::CHEERED_UP)
                  : PlaySomeBirdWords(BirdWords::BadBirdCheerUp));
  co_await TryHowAreYouSequence();
}

}  // namespace perch
