/*
 * Plays a fixed showing as one coroutine, Init, which awaits the title, the talks, the pans and
 * the pauses in turn and changes the sky between them. A talk that does not succeed ends the run.
 * Init does not move the view itself: Awake subscribes to the screen changes, and the waits test
 * the screen recorded there.
 */
#include "modes/demo_sequence.h"

#include "core/bird_core.h"
#include "dialogue/dialogue_runner.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "modes/staged_sky.h"
#include "screens/game_view_manager.h"
#include "services/clouds.h"
#include "speech/bird_dialogue.h"

namespace perch {
namespace {

// The bird's words make way for the storm clouds.
constexpr float LOW_TEXT_Y = -297;

}  // namespace

DemoSequence::DemoSequence(Settings settings, CanvasGroup& titleLogo, CanvasGroup& controls)
    : _settings(std::move(settings)), _titleLogo(titleLogo), _controls(controls) {}

void DemoSequence::Awake() {
  Find<GameViewManager>()->EventScreenChanged.Subscribe(
      *this, [this](ScreenPosition screen) { _currentScreenPos = screen; });
}

Routine DemoSequence::Init() {
  Clouds& clouds = *Find<Clouds>();
  const auto stage = [&clouds](StagedSky sky) {
    clouds.KillCloudTweens();
    // The first stage leaves updates blocked, so the block is lifted before a new sky is shown.
    clouds.BlockUpdates = false;
    sky.Show();
  };
  stage({.day = true, .weather = WeatherType::Cloudy});
  // Stays set through the title and the first two talks, until the rain is staged.
  clouds.BlockUpdates = true;

  co_await ShowTitleUntilTouched();
  if (!co_await RunDialogueSequence(_settings.mainDialogueStartNode)) co_return;
  co_await WaitForScreenPos(ScreenPosition::Right);
  if (!co_await RunDialogueSequence(_settings.drawingDialogueStartNode)) co_return;
  co_await Seconds(5);

  stage({.day = true, .weather = WeatherType::Raining});
  co_await Seconds(10);
  SceneObject& text = Find<BirdDialogue>()->Object();
  const Vec3 usual = text.LocalPosition();
  text.SetLocalPosition({usual.x, LOW_TEXT_Y, usual.z});
  const bool heard = co_await RunDialogueSequence(_settings.rainingDialogueStartNode);
  // Put back before the result is looked at, so a talk cut off does not leave the text low.
  text.SetLocalPosition(usual);
  if (!heard) co_return;

  stage({.day = false, .weather = WeatherType::Raining});
  co_await Seconds(5);
  co_await WaitForScreenPos(ScreenPosition::Left);
  Log::Info("IN BANTER LAND");
}

Promise<> DemoSequence::ShowTitleUntilTouched() {
  _titleLogo->Object().SetActive(true);
  co_await tween::Fade(*this, *_titleLogo, 1, 1).SetEase(Ease::InOutQuad);
  co_await Until([] { return !Input::Touches().empty(); });
  co_await tween::Fade(*this, *_titleLogo, 0, 2).SetEase(Ease::InOutExpo);
  _titleLogo->Object().SetActive(false);
  // Not awaited, so the first talk can begin while the controls fade in.
  tween::Fade(*this, *_controls, 1, 1).SetDelay(0.5f);
}

// The arrows are put away for the length of a talk, since a pan would cut it off.
Promise<bool> DemoSequence::RunDialogueSequence(std::string startNode) {
  GameViewManager& view = *Find<GameViewManager>();
  DialogueRunner* runner = co_await BirdCore::Get().GetDialogueRunner();
  view.ToggleFreeMode(false);
  const bool heard = co_await runner->StartDialogue(startNode).Succeeded();
  // Reached after a talk that was cut off too, so the arrows come back either way.
  view.ToggleFreeMode(true);
  co_return heard;
}

Wait DemoSequence::WaitForScreenPos(ScreenPosition targetPos) {
  // A view already on the target screen meets this condition. The target is captured by value
  // because the wait outlives this call.
  return Until([this, targetPos] { return _currentScreenPos == targetPos; });
}

}  // namespace perch
