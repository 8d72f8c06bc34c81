/*
 * Connects the bird's mind to the main scene. Init finds the scene's parts and the shared memory,
 * OnEnable subscribes to swipes, screen changes and pauses, and Update turns a touch into waking
 * up or accepting an offer, depending on the flags that the brain's other methods keep. The
 * remaining methods are entry points for the bird's body, the scene and the trailer scripts, and
 * several of them first switch free mode off so that it does not run alongside what they start.
 */
#include "mind/bird_brain.h"

#include "body/bird_behaviour.h"
#include "body/bird_tickler.h"
#include "core/bird_config.h"
#include "core/bird_core.h"
#include "core/camera/camera_move.h"
#include "core/time/game_clock.h"
#include "dialogue/dialogue_runner.h"
#include "engine/app.h"
#include "engine/platform/clock.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "mind/bird_memory.h"
#include "mind/day_planner.h"
#include "mind/free_mode_convo.h"
#include "mind/memory_save_load.h"
#include "mind/poetry_convo.h"
#include "screens/game_view_manager.h"
#include "screens/menus/pause_menu.h"
#include "services/notifications.h"
#include "speech/dialogue_config.h"
#include "speech/speech_effects.h"

namespace perch {

BirdBrain::BirdBrain(Settings settings, GameViewManager& viewManager)
    : _settings(std::move(settings)) {
  _viewManager = viewManager;
}

namespace {

// The app keeps this by its type, and the type is local to this file, so the two accessors below
// are the only way to it.
struct Goodbye {
  bool said = false;
  bool forceNotSaid = false;
};

}  // namespace

bool& BirdBrain::SAID_GOODBYE() { return App::Current().Get<Goodbye>().said; }
bool& BirdBrain::FORCE_NOT_SAID_GOODBYE() { return App::Current().Get<Goodbye>().forceNotSaid; }

void BirdBrain::Init() {
  _birdBehaviour = Find<BirdBehaviour>();
  _tickler = Find<BirdTickler>();
  _speechEffects = Find<SpeechEffects>();
  _cameraMove = Find<CameraMove>();
  GameClock::LoadDebugHours();
  // The memory must exist before the pointer is taken. From then on the brain and BirdCore share
  // the same one.
  BirdCore::Get().EnsureMemory();
  _memory = BirdCore::Get().Memory;
  MemoryDebug::DebugMemory(*_memory);
}

void BirdBrain::OnEnable() {
  // Otherwise this would still be 0 before the first Update, and a return from the background
  // could pass for a long absence.
  _timeOfLastStep = Clock::Realtime();
  _viewManager->EventSwipeStarted.Subscribe(*this, &BirdBrain::HandleSwipeStarted);
  _viewManager->EventScreenChanged.Subscribe(*this, &BirdBrain::HandleScreenChanged);
  App::Current().EventPause.Subscribe(*this, &BirdBrain::HandleApplicationPause);
}

void BirdBrain::OnDisable() {
  App::Current().EventPause.Unsubscribe(*this);
  // The runner outlives the scene, and must not stay held for a fruit that is gone.
  if (_actionPaused && _dialogueRunner) _dialogueRunner->SetPauseAtLineEnd(false);
  if (!_viewManager) return;
  _viewManager->EventSwipeStarted.Unsubscribe(*this);
  _viewManager->EventScreenChanged.Unsubscribe(*this);
}

void BirdBrain::Update() {
  _timeOfLastStep = Clock::Realtime();
  if (_sleeping && _tickler->TouchingBird()) WakeUp();
  // _actionReady must only be set while _nextAction holds a value. AcceptOffer takes its action by
  // value, so the routine keeps its own copy if _nextAction changes meanwhile.
  if (_actionReady && _tickler->TouchingBird()) AcceptOffer(*_nextAction);
  // A reminder that falls due during a dialogue waits until it has ended.
  if (_sad && !_dialogueRunner->DialogueRunning &&
      Time::Precise() - _timeSadModeStarted > DialogueConfig::BELLY_RUB_REMINDER_TIME) {
    RemindOfBellyRub();
  }
}

// After a long time in the background, coming back is a new visit. The time counts from the last
// step, since a machine's sleep is only reported once it is over.
void BirdBrain::HandleApplicationPause(bool paused) {
  if (paused) return;
  // Asking for the service refreshes a forecast that has grown old.
  BirdCore::Get().GetLocalWeather();
  // An absence of exactly the limit still belongs to the same visit; only a longer one goes on to
  // the reload.
  if (Clock::Realtime() - _timeOfLastStep <= BirdConfig::MIN_RESET_TIME_FROM_MINIMISE) return;
  // Tweens and coroutines are stopped before the reload, so that none goes on working on the scene
  // that is about to be replaced.
  tween::KillAll();
  StopAllCoroutines();
  if (_poetryConvo) _poetryConvo->Clear();
  if (auto* pauseMenu = Find<PauseMenu>(true)) pauseMenu->Reload(false);
}

bool BirdBrain::AvailableForFruit() const {
  // Being busy keeps fruit away except in free mode, while a feeding pause keeps it away in either
  // case.
  return !_feedingPaused && (!_busy || _viewManager->FreeMode());
}

void BirdBrain::SetPreoccupied(bool preoccupied) {
  if (_freeModeConvo) _freeModeConvo->SetPreoccupied(preoccupied);
}

void BirdBrain::SetTicklingPaused(bool paused) {
  if (_tickler) _tickler->Paused = paused;
}

void BirdBrain::TickleSparkles() {
  if (_tickler) _tickler->CreateSparkles();
}

void BirdBrain::SingleTear() {
  if (_birdBehaviour) _birdBehaviour->SingleTear();
}

void BirdBrain::HandleSinging() {
  if (!_memory) return;
  DayPlanner::AdjustAlertIfItsMusic(*_memory, GameClock::Now());
  // Read again after the adjustment, so that the brain's copy matches the stored queue.
  _allActions = DayPlanner::ReadQueue();
}

void BirdBrain::CompleteAndClearAction(const std::optional<BirdAction>& action) {
  if (!action) return;
  MemorySaveLoad::CompleteAction(action->Type);
  Notifications::CancelScheduledNotification(*action);
}

void BirdBrain::CompleteWaterfallStory() {
  if (!_memory || !Notifications::QueueContainsWaterfallStory()) return;
  // The whole queue goes, not just the story, and the brain's copy is emptied with it before the
  // planning is done anew.
  Notifications::CancelAllScheduledNotifications();
  _allActions.clear();
  ScheduleNotifications();
}

void BirdBrain::OtherSceneLoaded() {
  ToggleFreeMode(false);
  WithdrawOffer();
}

Promise<std::string> BirdBrain::HaveTrailerConvo(std::string node, bool freeModeAtTheEnd) {
  ToggleFreeMode(false);
  // A copy is passed on because the node is returned at the end. A node that fails still resolves,
  // so free mode comes back then too.
  co_await PlayDialogueNode(node);
  if (freeModeAtTheEnd) ToggleFreeMode(true);
  co_return node;
}

Promise<> BirdBrain::HaveDrawingConvo(std::string node) {
  ToggleFreeMode(false);
  co_await SwitchToTargetScreenIfNecessaryAndMakeBusy(ScreenPosition::Right);
  co_await PlayDialogueNode(node);
}

Promise<> BirdBrain::MoveToScreenForTrailer(ScreenPosition position) {
  return SwitchToTargetScreenIfNecessary(position);
}

Promise<> BirdBrain::PlayPoemForTrailer(std::string poem) {
  // Resolves at once if the player is on the default screen. Otherwise the poem waits until they
  // have followed the bird there.
  co_await SwitchToTargetScreenIfNecessary(ScreenPosition::Default);
  co_await _poetryConvo->FullPoetrySequence(poem);
}

}  // namespace perch
