/*
 * Runs the sleeping bird's scene as one coroutine: the camera is placed before the first frame
 * ends, the script waits without limit for a touch, and free mode stays off until the invitation
 * is over.
 */
#include "modes/quillow_video_logic.h"

#include "body/bird_behaviour.h"
#include "body/bird_tickler.h"
#include "core/camera/camera_move.h"
#include "dialogue/dialogue_runner.h"
#include "screens/game_view_manager.h"

namespace perch {

QuillowVideoLogic::QuillowVideoLogic(BirdBehaviour& birdBehaviour, BirdTickler& tickler,
                                     CameraMove& cameraMove)
    : _birdBehaviour(birdBehaviour), _tickler(tickler), _cameraMove(cameraMove) {}

Routine QuillowVideoLogic::Play() {
  _cameraMove->SetPosition(true);
  co_await EndOfFrame();
  TakeTheStage();
  // The scene core brings the bird and the view up in these steps.
  co_await Frames(2);
  _viewManager->ToggleFreeMode(false);
  _birdBehaviour->SetSleeping(true);
  co_await Until([this] { return _tickler->TouchingBird(); });

  _birdBehaviour->SetSleeping(false);
  _cameraMove->MoveExtraFast();
  _dialogueRunner->WaitAfterNode = false;
  co_await PlayDialogueNode("QuillowIntro");
  // Held, not awaited, so that the flight can start half a second into the line; the await further
  // down still keeps free mode off until the line is done.
  const Promise<> invitation = PlayDialogueNode("QuillowToTheGarden");
  _dialogueRunner->WaitAfterNode = true;
  co_await Seconds(0.5f);
  _viewManager->FlyToTargetScreen(ScreenPosition::Left).Succeeded();
  co_await invitation;
  _viewManager->ToggleFreeMode(true);
}

}  // namespace perch
