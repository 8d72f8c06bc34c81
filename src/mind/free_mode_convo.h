#pragma once

#include "mind/abstract_convo.h"

namespace perch {

// While the player roams and nothing is on offer, the bird now and then speaks up by itself: a
// musing, or a remark on the hour or the weather. At the waterfall it only listens.
class FreeModeConvo : public AbstractConvo {
public:
  // The pause between two remarks, in whole seconds; the upper end is never drawn.
  static constexpr int MIN_TIME_BETWEEN_CHAT = 8;
  static constexpr int MAX_TIME_BETWEEN_CHAT = 20;

  void Initialise(DialogueRunner& runner, std::shared_ptr<BirdMemory> memory, BirdDialogue* speech,
                  GameViewManager* viewManager) override;

  // Switching it off lets a remark that has begun come to its end. Switching it on lets go of one
  // that is still waiting.
  void ToggleFreeMode(bool enabled);
  // The bird does not chatter while it eats or dances.
  void SetPreoccupied(bool preoccupied);

private:
  void Update() override;
  Routine Chatter();
  Promise<> DecideWhatToSay();
  Promise<> TalkAboutTheWeather();
  static Phrase GetLineForTimeOfDay();
  void SetNextWaitTime(bool setUnbusy);
  void Unbusy();

  Routine _chatter;
  float _nextWaitTime = 0;
  bool _freeMode = false;
  bool _busy = false;  // A remark is being chosen or said.
  bool _birdPreoccupied = false;
};

}  // namespace perch
