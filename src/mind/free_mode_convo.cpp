#include "mind/free_mode_convo.h"

#include "core/bird_core.h"
#include "core/time/day_time_core.h"
#include "dialogue/dialogue_runner.h"
#include "engine/math/random.h"
#include "mind/weather_convo.h"
#include "screens/game_view_manager.h"
#include "services/forecast.h"
#include "services/local_weather.h"
#include "services/weather_system.h"
#include "speech/bird_words.h"

namespace perch {
namespace {

// In the order of RoughTimeOfDay.
constexpr Phrase TIME_REMARKS[] = {BirdWords::TimeMorningShort, BirdWords::TimeAfternoonShort,
                                   BirdWords::TimeEveningShort, BirdWords::TimeLateNightShort};

}  // namespace

void FreeModeConvo::Initialise(DialogueRunner& runner, std::shared_ptr<BirdMemory> memory,
                               BirdDialogue* speech, GameViewManager* viewManager) {
  AbstractConvo::Initialise(runner, std::move(memory), speech, viewManager);
  // A player who heads for the waterfall leaves the bird's remark behind, and the pause runs on.
  _viewManager->EventSwipeStarted.Subscribe(*this, [this](ScreenPosition target) {
    if (target == ScreenPosition::Left) Unbusy();
  });
}

// Free mode comes back only once the flow that ended it is over, and a talk in that flow may have
// cut off a remark, whose routine then waits for good: the remark is over either way.
void FreeModeConvo::ToggleFreeMode(bool enabled) {
  SetNextWaitTime(false);
  if (enabled && _busy) {
    _chatter.Stop();
    Unbusy();
  }
  _freeMode = enabled;
}

void FreeModeConvo::SetPreoccupied(bool preoccupied) {
  if (_birdPreoccupied && !preoccupied) SetNextWaitTime(false);
  _birdPreoccupied = preoccupied;
}

void FreeModeConvo::SetNextWaitTime(bool setUnbusy) {
  _nextWaitTime = static_cast<float>(Random::Range(MIN_TIME_BETWEEN_CHAT, MAX_TIME_BETWEEN_CHAT));
  if (setUnbusy) Unbusy();
}

void FreeModeConvo::Unbusy() {
  Log::Info("UNBUSY!!!!!!!");
  _busy = false;
}

void FreeModeConvo::Update() {
  if (!_freeMode || _busy || _birdPreoccupied) return;
  _nextWaitTime -= Time::Delta();
  // A remark that the player swiped away from may still be on its last words; never talk over it.
  if (_nextWaitTime <= 0 && !_dialogueRunner->DialogueRunning) _chatter = Chatter();
}

Routine FreeModeConvo::Chatter() {
  co_await DecideWhatToSay();
  SetNextWaitTime(true);
}

Promise<> FreeModeConvo::DecideWhatToSay() {
  _busy = true;
  switch (_viewManager->CurrentScreenPos()) {
    case ScreenPosition::Default:
      return PlaySomeBirdWords(Random::Range(0, 2) == 1 ? BirdWords::Musings
                                                        : GetLineForTimeOfDay());
    case ScreenPosition::Right:
      switch (Random::Range(0, 3)) {
        case 0: return TalkAboutTheWeather();
        case 1: return PlaySomeBirdWords(GetLineForTimeOfDay());
        default: return PlaySomeBirdWords(BirdWords::Musings);
      }
    default: return Promise<>::Resolved();
  }
}

Phrase FreeModeConvo::GetLineForTimeOfDay() {
  return TIME_REMARKS[static_cast<int>(DayTimeCore::GetRoughTimeOfDay())];
}

// Costs one remark at most: whatever goes wrong, the next pause follows as usual.
Promise<> FreeModeConvo::TalkAboutTheWeather() {
  const Promise<Forecast> forecast =
      WeatherConvo::GetRecentForecast(BirdCore::Get().GetLocalWeather());
  if (!co_await forecast.Succeeded()) {
    Log::Error("Can't talk about the weather, the forecast is null.");
    co_return;
  }
  const Phrase* remark =
      WeatherConvo::ShortRemark(WeatherSystem::GetWeatherTypeFromForecast(forecast.Value()));
  const LocalisableDialogue words = remark ? (*remark)(*_memory) : LocalisableDialogue();
  if (words.Lines.empty() || words.Lines.front().empty()) {
    Log::Error("Weather dialogue was empty, what's goin on?????");
    co_return;
  }
  co_await PlaySomeBirdWords(words);
}

}  // namespace perch
