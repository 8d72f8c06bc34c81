// The time between the bird's flows: free mode, the goodbye before it, and the pause for a fruit.

#include "core/save/save_load.h"
#include "core/time/game_clock.h"
#include "dialogue/dialogue_runner.h"
#include "mind/bird_brain.h"
#include "mind/bird_memory.h"
#include "mind/day_planner.h"
#include "mind/free_mode_convo.h"
#include "mind/memory_save_load.h"
#include "mind/poetry_convo.h"
#include "screens/game_view_manager.h"
#include "speech/bird_words.h"
#include "speech/speech_effects.h"

namespace perch {

void BirdBrain::EnableFreeMode(bool ignoreScreenChange, bool scheduleNotifs) {
  if (scheduleNotifs) ScheduleNotifications();
  MemorySaveLoad::SetLastGreetingDate(GameClock::Now());

  const ScreenPosition screen = _viewManager->CurrentScreenPos();
  const size_t readyCount = GetReadyActions().size();
  Log::Info(
      "_actionPaused {}. _sayingGoodbye {}. SAID_GOODBYE {}. GetReadyActions().Count {}. "
      "_viewManager.CurrentScreenPos {}",
      _actionPaused, _sayingGoodbye, SAID_GOODBYE(), readyCount, static_cast<int>(screen));
  if (_actionPaused || _sayingGoodbye) return;

  const bool canTalkHere = screen == ScreenPosition::Default || screen == ScreenPosition::Right;
  if (!ignoreScreenChange && canTalkHere && readyCount == 0 && !SAID_GOODBYE()) {
    SAID_GOODBYE() = true;
    // The last day has its own farewell.
    if (!MemorySaveLoad::LastDay()) {
      SayGoodbye();
      return;
    }
  }

  ToggleFreeMode(true);
  if (!ignoreScreenChange) HandleScreenChanged(screen);
  if (readyCount == 0 && !HadLifeTalkToday()) _freeModeConvo->ToggleFreeMode(true);
  SetBusy(false);
}

Routine BirdBrain::SayGoodbye() {
  FORCE_NOT_SAID_GOODBYE() = false;
  _sayingGoodbye = true;
  co_await PlaySomeBirdWords(BirdWords::Ending);
  _sayingGoodbye = false;
  EnableFreeMode();
}

void BirdBrain::ToggleFreeMode(bool on) {
  if (on && _actionPaused) return;
  _readyForAlerts = on;
  _viewManager->ToggleWeatherUnlocked(on && _memory->SeenWeather);
  _viewManager->ToggleWaterfallUnlocked(on && _memory->SeenWaterfall);
  _viewManager->TogglePoetryUnlocked(on && SaveLoad::PoetryUnlocked());
  _viewManager->ToggleArtGalleryUnlocked(on && SaveLoad::ArtGalleryUnlocked());
  _viewManager->ToggleGardenUnlocked(on && SaveLoad::GardenUnlocked());
  _viewManager->ToggleFreeMode(on);
  if (!on) _freeModeConvo->ToggleFreeMode(false);
}

void BirdBrain::SetBusy(bool busy) {
  _busy = busy;
  if (!busy && _tryingToPause) SetActionPaused(true);
}

void BirdBrain::SetActionPaused(bool paused) {
  _tryingToPause = paused;
  // A pause that has begun can always end, or the conversation that it holds never would.
  const bool resuming = _actionPaused && !paused;
  if (!_dialogueRunner || ((_busy || _feedingPaused) && !resuming)) return;
  _tryingToPause = false;
  _actionPaused = paused;
  _dialogueRunner->SetPauseAtLineEnd(paused);

  if (paused) {
    // An action has left free mode already, and may be leading the player by one of the arrows.
    if (!_performing) ToggleFreeMode(false);
    if (_actionReady) _speechEffects->StopShocked();
    WithdrawOffer();
  } else {
    ResumeFreeMode();
  }
}

// Chatter that a fruit has held leads nowhere by itself, so free mode must wait for its end.
Routine BirdBrain::ResumeFreeMode() {
  if (_performing || _poetryConvo->InPoem) co_return;
  co_await Until(
      [this] { return !_dialogueRunner->DialogueRunning && !_dialogueRunner->OptionsRunning(); });
  if (!_readyForAlerts && !_performing) EnableFreeMode();
}

void BirdBrain::ScheduleNotifications() {
  DayPlanner::ScheduleQueue(*_memory, GameClock::Now(), _allActions);
  _allActions = DayPlanner::ReadQueue();
}

bool BirdBrain::HadLifeTalkToday() const {
  return _memory->MostRecentDayOfLifeChat == _memory->DaysOld;
}

}  // namespace perch
