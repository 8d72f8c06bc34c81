#pragma once

#include "engine/scene/component.h"

namespace perch {

class BirdDialogue;
class DialogueRunner;

// The bird's words are dark in the garden at every hour. This pale cloud gathers behind them while
// it talks, and melts away afterwards. Its object carries the cloud's sprite.
class SpeechCloud : public Component {
private:
  void Start() override;
  void LateUpdate() override;

  Ref<DialogueRunner> _runner;
  Ref<BirdDialogue> _speech;
  float _gathered = 0;
  float _lingerLeft = 0;
};

}  // namespace perch
