// How SceneCore brings on the egg, and ends one life with it.

#include "audio/audio_core.h"
#include "body/egg.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/flow/scene_core.h"
#include "core/save/reset.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "screens/game_view_manager.h"
#include "screens/menus/pause_menu.h"
#include "speech/bird_dialogue.h"

namespace perch {

// Sets the egg up in two stages: camera and subscriptions at once, its talk when the dialogue
// runner is available. The egg's object is made active only at the end of the second.
void SceneCore::BringOnTheEgg() {
  BirdCore& core = BirdCore::Get();
  _egg = World::Current().Instantiate("Egg", *_parts.EggHolder).GetInChildren<Egg>(true);
  _egg->InitEgg(core.GetCameraCore().GetCamera(), *_parts.CameraHolder);
  _egg->EggSelected.Subscribe(*this, [this] {
    // A pan would carry the player away from its talk, and leave them with no controls.
    if (_parts.View->CurrentScreenPos() != ScreenPosition::Default) return;
    _parts.View->ToggleFreeMode(false);
    _egg->Select();
  });
  _egg->EggTalkOver.Subscribe(*this, &SceneCore::EggTalkComplete);

  core.GetDialogueRunner().Then(*this, [this](DialogueRunner* runner) {
    BirdDialogue* speech = Find<BirdDialogue>();
    // The egg comes only to a branch whose bird is dead.
    speech->Init(nullptr, nullptr);
    speech->SetOldAgeShakeyText(false);
    _egg->Initialise(*runner, BirdCore::Get().Memory, speech, _parts.View.Get());
    _egg->Object().SetActive(true);
  });
}

Routine SceneCore::EggTalkComplete() {
  // CrackTheEgg has to be called before the talk ends. Otherwise the egg is made active again and
  // free mode returns, so that the player can come back to it.
  if (!_startingAgain) {
    _egg->SetActive();
    co_return _parts.View->ToggleFreeMode(true);
  }
  _egg->Crack();
  UiImage& veil = *_parts.FadeOutCompletely;
  veil.Object().SetActive(true);
  // The veil takes 7 seconds to cover the scene, the sound stops once it has, and 3 more turn it
  // black: 10 seconds before the memories are reset.
  co_await tween::Fade(*this, veil, 1, 7).SetEase(Ease::InOutQuad);
  BirdCore::Get().GetAudioCore().SetSilence();
  co_await tween::Tint(*this, veil, Rgb(0x000000), 3).SetEase(Ease::InOutQuad);
  Reset::ResetMemories();
  Find<PauseMenu>()->Reload(true);
}

}  // namespace perch
