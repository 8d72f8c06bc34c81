#pragma once

#include "mind/abstract_convo.h"

namespace perch {

// The everyday talks: conversations and drawing requests for the bird's age, and the short words
// that lead to them.
class RegularConvo : public AbstractConvo {
public:
  std::string GetNextShuffledNode(bool art) const;
  Promise<> HaveAConversation(std::string node) { return PlayDialogueNode(std::move(node)); }
  // Resolves when the player is at the waterfall.
  Promise<> InviteOverToWaterfall();
  Promise<> ActionsReadyIntro(size_t readyActionCount);
  Promise<> StillThinkingAboutLife();
};

}  // namespace perch
