/*
 * Plays the everyday talk by choosing tags or phrases and leaving the playing to AbstractConvo.
 */
#include "mind/regular_convo.h"

#include "mind/bird_memory.h"
#include "speech/bird_words.h"
#include "speech/dialogue_config.h"

namespace perch {

// Passes two tags, one for art or conversation and one for the bird's present stage of life.
std::string RegularConvo::GetNextShuffledNode(bool art) const {
  return AbstractConvo::GetNextShuffledNode(
      {art ? DialogueConfig::ART_NODE_TAG : DialogueConfig::DEMO_NODE_TAG,
       GetNodeTagForAge(_memory->AgeStage())});
}

Promise<> RegularConvo::InviteOverToWaterfall() {
  co_await PlaySomeBirdWords(BirdWords::MusicInvite);
  co_await SwitchToTargetScreenIfNecessary(ScreenPosition::Left);
}

Promise<> RegularConvo::ActionsReadyIntro(size_t readyActionCount) {
  // One ready action gets the same words as five.
  return PlaySomeBirdWords(readyActionCount > 0 ? BirdWords::ActionReady : BirdWords::NotReady);
}

Promise<> RegularConvo::StillThinkingAboutLife() {
  return PlaySomeBirdWords(BirdWords::StillThinking);
}

}  // namespace perch
