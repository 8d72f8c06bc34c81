#include "modes/exhibition_mode.h"

#include "core/bird_core.h"
#include "core/camera/camera_core.h"
#include "core/flow/demo_manager.h"
#include "core/flow/scene_core.h"
#include "core/save/save_load.h"
#include "core/time/day_time_core.h"
#include "dialogue/dialogue_runner.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "modes/staged_sky.h"
#include "pond/iris_wipe_blend_shape.h"
#include "screens/game_view_manager.h"
#include "screens/menus/pause_menu.h"

namespace perch {
namespace {

using enum ScreenPosition;
using enum ExhibitionMode::DemoState;

constexpr float LOCKED_TIME = 7.5f;
constexpr float CLOSING_TIME = 3.5f;
constexpr float ARROW_FADE = 0.5f;
constexpr float ARROW_DELAY_AFTER_TALK = 1.5f;
constexpr WeatherType WEATHERS[] = {WeatherType::ClearSky, WeatherType::Raining,
                                    WeatherType::Snowing, WeatherType::Cloudy};

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }

IrisWipeBlendShape& Iris() { return BirdCore::Get().GetCameraCore().GetIrisWipe(); }

ScreenPosition ChooseNewRandomSide(ScreenPosition current) {
  std::vector sides{Left, Default, Right};
  std::erase(sides, current);
  return Random::Pick(sides);
}

}  // namespace

ExhibitionMode::ExhibitionMode(Settings settings, CanvasGroup& arrowLeft, CanvasGroup& arrowRight)
    : _settings(std::move(settings)),
      _arrowLeft(arrowLeft),
      _arrowRight(arrowRight),
      _demoNodes(NodePlaylist::Kind::Demo, _settings.startDemoNodes),
      _artNodes(NodePlaylist::Kind::Art, _settings.startArtNodes) {}

void ExhibitionMode::Awake() {
  SaveLoad::SaveNewKey("name", "baby");
  SaveLoad::SaveNewKey("birdname", "me");
  Iris().SetState(true);
  _nextWaitTimer = Draw(_settings.inactiveScreenRange);
  _dialogueRunner = BirdCore::Get().GetDialogueRunner().Value();
  Find<PauseMenu>()->SetExhibitionMode();
  _arrowLeft->SetTouchable(false);
  _arrowRight->SetTouchable(false);
  _viewManager = Find<GameViewManager>();
  _viewManager->ToggleWaterfallUnlocked(true);
  _viewManager->ToggleWeatherUnlocked(true);
  _viewManager->SetFreeModeVariable(true);
}

void ExhibitionMode::OnEnable() {
  _viewManager->EventSwipeStarted.Subscribe(*this, &ExhibitionMode::HandleScreenMoveStarted);
  _viewManager->EventScreenChanged.Subscribe(*this, &ExhibitionMode::HandleScreenChanged);
}

void ExhibitionMode::OnDisable() {
  if (!_viewManager) return;
  _viewManager->EventSwipeStarted.Unsubscribe(*this);
  _viewManager->EventScreenChanged.Unsubscribe(*this);
}

// Only a demo still locked is opened. A pan that ended meanwhile has opened it already, and a talk
// begun since would otherwise be taken for an idle demo, which starts another talk at the touch
// that answers the bird.
Routine ExhibitionMode::Init() {
  co_await Seconds(LOCKED_TIME);
  if (_demoState == Locked) _demoState = Inactive;
}

void ExhibitionMode::ResetGameViaButton() {
  if (_viewManager->CurrentScreenPos() == Right) EndDemo();
}

void ExhibitionMode::Update() {
  _timer += Time::Delta();
  _timeoutTimer += Time::Delta();
  if (TimedOut()) {
    EndDemo();
    return ResetTimers();
  }
  UpdateState();
  UpdateWeather();
  UpdateTimeOfDay();
}

// Someone at the waterfall may be only listening, so the demo never ends there.
bool ExhibitionMode::TimedOut() const {
  const bool idle =
      _demoState == Inactive || _demoState == Cooldown || _demoState == WaitingForScreenChange;
  return idle && _viewManager->CurrentScreenPos() != Left && _timeoutTimer >= FULL_TIMEOUT_TIMER;
}

void ExhibitionMode::UpdateState() {
  switch (_demoState) {
    case Inactive:
    case WaitingForScreenChange:
      if (UserInput()) {
        ResetTimers();
        if (_demoState == Inactive) PlaySomeDialogueMaybe();
      }
      if (_timer >= _nextWaitTimer) DoTheNextThing();
      break;
    case Busy:
      if (UserInput()) ResetTimers();
      if (_timer < _settings.inactiveConversationTimer) break;
      Enter(Cooldown);
      CutOffDialogue();
      break;
    case Cooldown:
      if (_timer < _nextWaitTimer) break;
      Enter(Inactive);
      _nextWaitTimer = Draw(_settings.inactiveScreenRange);
      _lastRecordedMousePosition = Input::PointerPosition();
      break;
    case ScreenCooldown:
      if (_timer >= _settings.screenCooldown) Enter(Inactive);
      break;
    case Locked:
    case EndScreen: break;
  }
}

void ExhibitionMode::UpdateWeather() {
  if ((_weatherTimer -= Time::Delta()) > 0) return;
  _weatherTimer = Draw(_settings.weatherChangeRange);
  // The one draw beyond the table leaves the weather as it is.
  const size_t drawn = Random::Index(std::size(WEATHERS) + 1);
  if (drawn < std::size(WEATHERS)) StagedSky::ShowWeather(WEATHERS[drawn]);
}

void ExhibitionMode::UpdateTimeOfDay() {
  if ((_daytimeTimer -= Time::Delta()) > 0) return;
  _daytimeTimer = Draw(_settings.daytimeChangeRange);
  DayTimeCore& hour = BirdCore::Get().GetDayTimeCore();
  hour.DebugSetDayTime(!hour.DayTime());
}

bool ExhibitionMode::UserInput() {
  const Vec2 pointer = Input::PointerPosition();
  const bool moved = glm::distance(pointer, _lastRecordedMousePosition) > MIN_INACTIVE_MOUSE_MOVE;
  if (moved) _lastRecordedMousePosition = pointer;
  return moved || !Input::Touches().empty();
}

// Nothing leads back from the end: a talk, a wander or a pan that it overtook ends there.
void ExhibitionMode::Enter(DemoState state) {
  if (_demoState != EndScreen) _demoState = state;
  _timer = 0;
}

void ExhibitionMode::PlaySomeDialogueMaybe() {
  const ScreenPosition screen = _viewManager->CurrentScreenPos();
  if (screen != Default && screen != Right) return;
  if (const auto node = (screen == Right ? _artNodes : _demoNodes).Next()) PlaySomeDialogue(*node);
}

Routine ExhibitionMode::PlaySomeDialogue(std::string node) {
  Enter(Busy);
  _nextWaitTimer = Draw(_settings.cooldownRange);
  FadeArrows(false, false);
  // A talk that is cut off does not count.
  if (!co_await _dialogueRunner->StartDialogue(node).Succeeded()) co_return;

  ResetTimers();
  int limit = _settings.numConvosBeforeTimeout;
  if (_seenWaterfall && _seenWeather && limit >= 2) --limit;
  if (++_numConvos >= limit) co_return co_await EndDemo();
  const ScreenPosition screen = _viewManager->CurrentScreenPos();
  FadeArrows(screen != Left, screen != Right, ARROW_DELAY_AFTER_TALK);
  if (_demoState == Busy) _demoState = WaitingForScreenChange;
}

void ExhibitionMode::CutOffDialogue() {
  _dialogueRunner->OnRestart();
  Find<SceneCore>()->HideDrawingCanvas();
}

Routine ExhibitionMode::DoTheNextThing() {
  _demoState = Busy;
  co_await Until([this] { return _viewManager->CurrentScreenPos() != Transitioning; });
  const ScreenPosition from = _viewManager->CurrentScreenPos();
  const ScreenPosition target = ChooseNewRandomSide(from);
  const bool farSide = from != Default && target != Default;
  const Promise<> pan = _viewManager->Move(farSide ? Default : target);
  Enter(Inactive);
  _nextWaitTimer = Draw(_settings.inactiveScreenRange);
  co_await pan;
  if (farSide && _demoState != EndScreen) _viewManager->Move(target);
}

void ExhibitionMode::HandleScreenMoveStarted(ScreenPosition position) {
  if (_demoState == Locked || _demoState == EndScreen) return;
  _dialogueRunner->OnRestart();
  FadeArrows(position != Left, position != Right);
  Enter(ScreenCooldown);
}

// A pan that ends after the end leaves the demo at its end: the iris is closing, and the cooldown
// would turn idle before the end screen is there, where a touch would start a talk and the view
// would wander off again.
void ExhibitionMode::HandleScreenChanged(ScreenPosition position) {
  _seenWeather |= position == Right;
  _seenWaterfall |= position == Left;
  Enter(ScreenCooldown);
}

void ExhibitionMode::FadeArrows(bool left, bool right, float delay) {
  const auto fade = [&](CanvasGroup& arrow, bool shown) {
    arrow.SetTouchable(shown);
    tween::Kill(arrow);
    tween::Fade(*this, arrow, shown ? 1 : 0, ARROW_FADE).SetEase(Ease::InOutQuad).SetDelay(delay);
  };
  fade(*_arrowLeft, left);
  fade(*_arrowRight, right);
}

Routine ExhibitionMode::EndDemo() {
  FadeArrows(false, false);
  if (_demoState == EndScreen) co_return;
  _demoState = EndScreen;
  // The runner outlives the scene, and would talk on over the end screen.
  CutOffDialogue();
  Iris().FadeOut();
  co_await Seconds(CLOSING_TIME);
  _viewManager->OtherSceneLoaded();
  _dialogueRunner->OnRestart();
  Find<DemoManager>()->LoadEndOfDemoScene();
}

}  // namespace perch
