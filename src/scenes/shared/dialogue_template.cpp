/*
 * Makes the speech parts first, wraps them in a display, and gives that display to the runner on
 * the same object.
 */
#include "scenes/shared/dialogue_template.h"

#include "dialogue/dialogue_runner.h"
#include "dialogue/dialogue_scene_display.h"
#include "scenes/shared/speech.h"

namespace perch {

void BuildDialogue(SceneObject& root) {
  const Speech speech = AddSpeech(root);
  root.Add<DialogueRunner>(
      root.Add<DialogueSceneDisplay>(speech.View, speech.Options, speech.Input, speech.All));
}

}  // namespace perch
