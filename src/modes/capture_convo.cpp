#include "modes/capture_convo.h"

#include "body/bird_talking.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "dialogue/dialogue_runner.h"
#include "engine/scene/world.h"
#include "screens/game_view_manager.h"
#include "speech/bird_dialogue.h"

namespace perch {

void CaptureConvo::CutTo(const char* scene) {
  BirdCore& core = BirdCore::Get();
  // The rig, the runner and the pond's sound would otherwise go down with the scene, or outlast it.
  core.GetCameraCore().Unload();
  core.GetDialogueRunner().Value()->OnRestart();
  if (auto* view = Find<GameViewManager>()) view->OtherSceneLoaded();
  World::Current().LoadOnlyScene(scene);
}

void CaptureConvo::TakeTheStage() {
  BirdCore& core = BirdCore::Get();
  core.EnsureMemory();
  DialogueRunner& runner = *core.GetDialogueRunner().Value();
  Initialise(runner, core.Memory, Find<BirdDialogue>(), Find<GameViewManager>());
  Find<BirdTalking>()->InitSpeech(*_birdDialogue);
}

}  // namespace perch
