#pragma once

#include "engine/math/math.h"
#include "engine/text/text_style.h"

namespace perch {

class BirdDialogue;
class CanvasGroup;
class DialogueAudio;
class DialogueOptions;
class InputOption;
class SceneObject;

// Everything through which the bird and the player talk, on one screen canvas.
struct Speech {
  // The box of each of the bird's labels, which the layout table's margins cut down.
  static constexpr Vec2 LABEL_SIZE{1000, 340};
  static constexpr TextStyle LABEL_STYLE{.size = 90, .minSize = 40, .paragraphSpacing = 0.2f};
  // The smallest that an option button is, and how its text is set.
  static constexpr Vec2 OPTION_SIZE{530, 152};
  static constexpr TextStyle OPTION_STYLE{
      .size = 56, .minSize = 34, .margins = {44, 23, 44, 25}, .lineSpacing = 0.84f};

  CanvasGroup& All;
  BirdDialogue& View;
  DialogueOptions& Options;
  InputOption& Input;
  DialogueAudio& Audio;
};

// Adds the bird's two labels with their colour manager, the option buttons and the typing box.
Speech AddSpeech(SceneObject& parent);

}  // namespace perch
