#pragma once

#include "engine/scene/component.h"
#include "mirl/results.h"

namespace perch {

// What becomes of a line once it has been revealed.
enum class LineEnd {
  Fade,    // It stays long enough to be read, and fades.
  Keep,    // It stays as long, and is then left up.
  Prompt,  // It is left up, and what follows comes at once.
};

// The face of the dialogue runner: whatever shows lines and options to the player. The runner waits
// for each of these routines, and stops them when it stops a conversation.
class DialogueUIBehaviour : public Component {
public:
  virtual void Init() {}
  virtual Routine RunLine(mirl::Line line, LineEnd end) = 0;
  virtual Routine RunOptions(mirl::Options options, mirl::OptionChooser chooser) = 0;
  virtual Routine NodeComplete(bool waitAtTheEnd) = 0;
  virtual bool OptionsRunning() const = 0;
  virtual void CancelOptions() = 0;
  virtual Promise<> FadeTextOut() = 0;
  virtual Promise<> ClearUI() = 0;

  // While it is set, a finished line holds the conversation.
  bool PauseAtLineEnd = false;
};

}  // namespace perch
