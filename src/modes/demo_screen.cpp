/*
 * Drives the screens shown before and after a demo. Awake sets the iris and the sound, Open brings
 * the interface in and marks the screen as ready, and every way out goes through
 * ResetDemoSequence, which fades out and then hands the change of scene to DemoManager. The two
 * derived screens supply the triggers and the scene to load.
 */
#include "modes/demo_screen.h"

#include <utility>

#include "audio/game_mixer.h"
#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/flow/demo_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "pond/iris_wipe_blend_shape.h"
#include "screens/widgets/simple_button.h"

namespace perch {

DemoScreen::DemoScreen(CanvasGroup& uiCanvas, Snapshot startShot)
    : _uiCanvas(uiCanvas), _startShot(startShot) {}

void DemoScreen::Awake() {
  BirdCore::Get().GetCameraCore().GetIrisWipe().SetState(true);
  GameMixer::Current().TransitionTo(_startShot, 2);
}

Routine DemoScreen::Open() {
  co_await Seconds(0.5f);
  BirdCore::Get().GetCameraCore().GetIrisWipe().FadeIn();
  co_await Seconds(0.5f);
  tween::Fade(*this, *_uiCanvas, 1, 0.5f).SetEase(Ease::InOutQuad);
  co_await Seconds(0.7f);
  // Comes 1.7 seconds after the start, once the fade has had its time. A button pressed sooner
  // does nothing.
  _ready = true;
}

Routine DemoScreen::ResetDemoSequence(std::function<void(DemoManager&)> transition) {
  // Taking the flag here lets only the first way out through.
  if (!std::exchange(_ready, false)) co_return;
  tween::Fade(*this, *_uiCanvas, 0, 0.5f).SetEase(Ease::InOutQuad).SetDelay(1);
  BirdCore::Get().GetCameraCore().GetIrisWipe().FadeOut();
  // Long enough for the interface's fade, which ends after 1.5 seconds.
  co_await Seconds(2.5f);
  transition(*Find<DemoManager>());
}

StartOfDemoScene::StartOfDemoScene(CanvasGroup& uiCanvas, Snapshot startShot,
                                   SimpleButton& resetButton)
    : DemoScreen(uiCanvas, startShot) {
  resetButton.EventButtonSelected.Subscribe(*this, &StartOfDemoScene::ResetDemo);
}

void StartOfDemoScene::ResetDemo() {
  ResetDemoSequence([](DemoManager& scenes) { scenes.LoadMainScene(true); });
}

EndOfDemoScene::EndOfDemoScene(CanvasGroup& uiCanvas, Snapshot startShot, SimpleButton& resetButton,
                               SimpleButton& backButton)
    : DemoScreen(uiCanvas, startShot) {
  resetButton.EventButtonSelected.Subscribe(*this, &EndOfDemoScene::ResetDemo);
  backButton.EventButtonSelected.Subscribe(*this, &EndOfDemoScene::BackToBird);
}

void EndOfDemoScene::ResetDemo() {
  ResetDemoSequence([](DemoManager& scenes) { scenes.LoadStartOfDemoScene(true); });
}

void EndOfDemoScene::BackToBird() {
  ResetDemoSequence([](DemoManager& scenes) { scenes.LoadMainScene(false); });
}

void EndOfDemoScene::Update() {
  // The time runs only while the screen is ready, so leaving by a button also keeps the timeout
  // from firing.
  if (Ready() && (_timer -= Time::Delta()) <= 0) ResetDemo();
}

}  // namespace perch
