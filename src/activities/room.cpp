/*
 * Gives derived scenes their shared start, speech and exit. Awake comes first, since it sets
 * _birdIsDead, which PrepareSpeech reads to leave alone a bird whose objects have been destroyed.
 * PrepareSpeech fills _dialogueRunner and _speech, which are empty until then. Leave is the last
 * step, and loads the main scene once the wipe has closed.
 */
#include "activities/room.h"

#include "body/bird_behaviour.h"
#include "body/bird_movement.h"
#include "body/bird_talking.h"
#include "core/bird_core.h"
#include "core/flow/demo_manager.h"
#include "dialogue/dialogue_runner.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "mind/memory_save_load.h"
#include "pond/screen_vertical_wipe.h"
#include "screens/dialogue_layouts.h"
#include "screens/text_colour_manager.h"
#include "speech/bird_dialogue.h"

namespace perch {

void Room::Awake() {
  BirdCore::Get().SubscribeRestartListener(*this);
  _birdIsDead = MemorySaveLoad::BirdIsDead();
  _room.screenWipe->SetState(true);
  if (_birdIsDead) {
    for (const auto& object : _room.birdObjects) object->Destroy();
  } else {
    _room.birdMovement->Init();
    _room.birdBehaviour->PauseHopping();
  }
}

BirdDialogue& Room::LayOutSpeech(ScreenPosition screen) {
  BirdDialogue& speech = *Find<BirdDialogue>();
  DialogueLayouts::SetBirdTextLayout(screen, TextLayout(speech.GetBoldText()), true);
  DialogueLayouts::SetBirdTextLayout(screen, TextLayout(speech.GetBirdText()), false);
  Find<TextColourManager>()->ScreenPositionChanged(screen);
  return speech;
}

Promise<> Room::PrepareSpeech(ScreenPosition screen) {
  _dialogueRunner = co_await BirdCore::Get().GetDialogueRunner();
  _speech = LayOutSpeech(screen);
  if (!_birdIsDead) _room.birdTalking->InitSpeech(*_speech);
}

void Room::ShowArrows(bool left, bool right) {
  const auto show = [this](CanvasGroup& arrow, bool shown) {
    // A fade the other way may still be running on this arrow.
    tween::Kill(arrow);
    tween::Fade(*this, arrow, shown ? 1 : 0, 0.5f).SetEase(Ease::InOutQuad);
    // Touch changes at once, not at the end of the half-second fade, so an arrow on its way out
    // can't be pressed.
    arrow.SetTouchable(shown);
  };
  show(*_room.leftArrow, left);
  show(*_room.rightArrow, right);
}

Routine Room::Leave(void (DemoManager::*loadMainScene)()) {
  // Set before the first wait, so that callers can refuse a second exit or a recital while the
  // wipe closes.
  _loadingScene = true;
  BirdCore::Haptics().Trigger(HapticKind::ImpactMedium);
  tween::Fade(*this, *_room.allFade, 0, 0.5f).SetEase(Ease::InOutQuad);
  co_await _room.screenWipe->WipeIn(false);
  (Find<DemoManager>()->*loadMainScene)();
}

}  // namespace perch
