/*
 * Plays the scripted first meetings as coroutines, in which each step waits for the one before.
 * The three ways into the weather part differ in their opening words and then share
 * WeatherIntroSequence, which leads the player to the right-hand screen and back. The waterfall
 * has its own short path to the left.
 */
#include "mind/intro_convos.h"

#include "body/bird_behaviour.h"
#include "core/bird_core.h"
#include "engine/scene/world.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "mind/weather_convo.h"
#include "speech/bird_words.h"
#include "speech/dialogue_config.h"

namespace perch {
namespace {

// The breath that the bird takes before it changes the subject.
constexpr float LINK_DELAY = 1;

}  // namespace

Promise<> IntroConvos::NamesIntroWithIris() {
  // The bird holds still until the iris has opened. After that it can hop and be tickled.
  const Ref<BirdBehaviour> bird = Find<BirdBehaviour>();
  bird->SetDefaultIdle(true);
  co_await PlayDialogueNode(DialogueConfig::INTRO_PLAYER_NAME_NODE);
  if (DialogueConfig::LanguageRequiresGenderedPlayer(BirdCore::Language())) {
    co_await PlayDialogueNode(DialogueConfig::INTRO_PLAYER_GENDER_NODE);
  }
  co_await PlayDialogueNode(DialogueConfig::NAMES_INTRO_NODE_IRIS);
  bird->SetDefaultIdle(false);
  if (DialogueConfig::LanguageRequiresGenderedBird(BirdCore::Language())) {
    co_await PlayDialogueNode(DialogueConfig::INTRO_SET_BIRD_GENDER);
  }
  co_await PlayDialogueNode(DialogueConfig::INTRO_NAMES_END);
  // Age and visits start afresh here, before the names are marked as set. Quitting during the
  // naming leaves that mark unset.
  _memory->ResetAgeAndVisits();
  MemorySaveLoad::SetNames(true);
  _memory->Remember();

  co_await PlaySomeDelayedBirdWords(BirdWords::LinkGetToKnowEachOther, LINK_DELAY);
  co_await TryHowAreYouSequence();
  co_await WeatherIntroSequence(BirdWords::LinkSomethingToShowYou);
}

// Skips the hello of WeatherIntro and speaks of the unfinished introduction instead, but keeps the
// invitation of the first visit.
Promise<> IntroConvos::WeatherIntroFromQuit() {
  co_await PlaySomeBirdWords(BirdWords::UnfinishedIntro);
  co_await TryHowAreYouSequence();
  co_await WeatherIntroSequence(BirdWords::LinkSomethingToShowYou);
}

Promise<> IntroConvos::WeatherIntro() {
  co_await HelloAndHowAreYouSequence();
  co_await WeatherIntroSequence(BirdWords::LinkShowYouFromLastTime);
}

// Only the invitation varies between callers; the walk, the drawing and the way back are the same
// for each.
Promise<> IntroConvos::WeatherIntroSequence(Phrase invitation) {
  co_await PlaySomeDelayedBirdWords(invitation, LINK_DELAY);
  co_await PlaySomeBirdWords(BirdWords::LinkFollowMe);
  co_await UnlockArrowsUntilReachedTargetScreen(ScreenPosition::Right, true, true);

  co_await PlayDialogueNode(DialogueConfig::INTRO_WEATHER_NODE);
  // The inner wait fetches the words about the weather, and the outer one lasts until they are
  // said.
  co_await PlaySomeBirdWords(co_await WeatherConvo::TalkAboutTheWeather(BirdCore::Get(), _memory));
  co_await PlayDialogueNode(DialogueConfig::FIRST_DRAWING_NODE);
  // Stored before the walk back, so quitting on the way still leaves the weather and the first
  // drawing behind the player.
  MemorySaveLoad::SetSeenWeather(true);
  _memory->Remember();

  co_await PlaySomeDelayedBirdWords(BirdWords::LinkGoingOverThere, LINK_DELAY);
  co_await UnlockArrowsUntilReachedTargetScreen(ScreenPosition::Default, true, false);
  co_await PlayDialogueNode(DialogueConfig::WATERFALL_TOMORROW);
  NotifIntro();
  co_await PlayDialogueNode(DialogueConfig::INTRO_END);
}

Promise<> IntroConvos::WaterfallIntro() {
  co_await PlayDialogueNode(DialogueConfig::INTRO_WATERFALL);
  co_await UnlockArrowsUntilReachedTargetScreen(ScreenPosition::Left, true, true);
  // Set on arrival, not on the invitation. The talks about growing up also wait until the
  // waterfall is seen.
  MemorySaveLoad::SetSeenWaterfall(true);
  _memory->Remember();
}

void IntroConvos::NotifIntro() { MemorySaveLoad::SetSeenNotifRequest(true); }

}  // namespace perch
