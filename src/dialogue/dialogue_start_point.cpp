/*
 * On being enabled, prepares the speech view, if the scene has one, and then starts StartNode on
 * the runner, so the first line finds the view ready.
 */
#include "dialogue/dialogue_start_point.h"

#include "body/bird_talking.h"
#include "core/bird_core.h"
#include "dialogue/dialogue_runner.h"
#include "engine/scene/world.h"
#include "speech/bird_dialogue.h"
#include "speech/speech_effects.h"

namespace perch {

void DialogueStartPoint::OnEnable() {
  DialogueRunner& runner = *BirdCore::Get().GetDialogueRunner().Value();
  if (auto* speech = Find<BirdDialogue>()) speech->Init(Find<BirdTalking>(), Find<SpeechEffects>());
  runner.StartDialogue(StartNode).Succeeded();
}

}  // namespace perch
