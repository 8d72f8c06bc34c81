/*
 * Carries the staging steps that a trailer runner strings together into a shot. On waking in
 * trailer mode it unlocks the screens a shot may visit; after that, nothing happens until a runner
 * calls a step. Some steps have an undoing half that the runner must call itself, such as the
 * function that PlaceText returns.
 */
#include "modes/shot_runner.h"

#include "audio/audio_core.h"
#include "body/bird_behaviour.h"
#include "core/bird_core.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_label.h"
#include "mind/bird_brain.h"
#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "pond/leaf_colour_handler.h"
#include "screens/game_view_manager.h"
#include "screens/menus/pause_menu.h"
#include "speech/bird_dialogue.h"

namespace perch {
namespace {

constexpr Vec3 CLOSE_UP_POSITION{0.2f, 0.6f, 3.2f};
constexpr Vec3 CLOSE_UP_ROTATION{-1.246f, 0, 0};
constexpr float CLOSE_UP_TIME = 3;

}  // namespace

void ShotRunner::Awake() {
  if (!BirdCore::Get().TrailerMode) return;
  GameViewManager& view = *Find<GameViewManager>();
  view.ToggleWeatherUnlocked(true);
  view.ToggleWaterfallUnlocked(true);
  view.TogglePoetryUnlocked(true);
  view.ToggleArtGalleryUnlocked(true);
  view.ToggleGardenUnlocked(true);
}

AudioCore& ShotRunner::Audio() { return BirdCore::Get().GetAudioCore(); }

// The age goes in through MemorySaveLoad before the memory is told to remember, and the leaves
// come last because they are set up from that memory.
void ShotRunner::SetAge(int age, bool withLeaves) {
  BirdMemory& memory = BirdCore::Get().EnsureMemory();
  MemorySaveLoad::SetAge(age);
  memory.Remember();
  if (withLeaves) Find<LeafColourHandler>()->Init(memory);
}

std::function<void()> ShotRunner::PlaceText(const Shot::Text& place) {
  const BirdDialogue& speech = *Find<BirdDialogue>();
  SceneObject& text = place.bold ? speech.GetBoldText() : speech.GetBirdText();
  Margins& margins = text.Get<TextLabel>()->Style.margins;
  // Holds references to the object and its margins but copies of their old values, so it can be
  // called twice, and must not outlive the label.
  auto restore = [&, position = text.LocalPosition(), before = margins] {
    text.SetLocalPosition(position);
    margins = before;
  };
  if (place.position) text.SetLocalPosition(*place.position);
  margins = place.margins.value_or(margins);
  // Applied after the full set, so a lone right margin changes one side and keeps the other three.
  margins.right = place.rightMargin.value_or(margins.right);
  return restore;
}

Promise<> ShotRunner::CloseMenu() {
  co_await _parts.pause->CloseTrailerMenuPromise();
  co_await _parts.pause->UnpausePromise();
}

void ShotRunner::StageDrawing(const StagedSky& sky) {
  sky.Show();
  Audio().SetVoiceOnly();
  Audio().ToggleBlockSnapUpdates(true);
}

Promise<> ShotRunner::GoToTheSky(StagedSky sky) {
  sky.Show();
  _parts.brain->SetFreeMode(false);
  co_await _parts.brain->MoveToScreenForTrailer(ScreenPosition::Right);
  // The pan has just asked for the weather's own sound, and this has to come after it.
  After(*this, 1, [] { Audio().SetVoiceOnly(); });
}

void ShotRunner::HoldBirdStill() const {
  _parts.bird->PauseHopping();
  _parts.bird->SetDefaultIdle(true);
}

void ShotRunner::ReleaseBird() const {
  _parts.bird->UnpauseHopping();
  _parts.bird->SetDefaultIdle(false);
}

void ShotRunner::PullBack(float seconds) {
  SceneObject& pivot = *_parts.cameraPivot;
  // A draw-back from an earlier language may still be running, and would pull the camera off the
  // face.
  tween::Kill(pivot);
  pivot.SetLocalPosition(CLOSE_UP_POSITION).SetLocalEuler(CLOSE_UP_ROTATION);
  for (const Tween& back : {tween::LocalMove(*this, pivot, Vec3(0), seconds),
                            tween::LocalRotate(*this, pivot, Vec3(0), seconds)}) {
    // Both wait the same 3 seconds, so a pull back of 10 ends 13 seconds after the cut.
    back.SetEase(Ease::InOutQuad).SetDelay(CLOSE_UP_TIME);
  }
}

}  // namespace perch
