#include "mind/free_mode_convo.h"

#include "core/time/day_time_core.h"
#include "dialogue/dialogue_runner.h"
#include "engine/math/random.h"
#include "mind/weather_convo.h"
#include "screens/game_view_manager.h"
#include "speech/bird_words.h"

namespace perch {
namespace {

// In the order of RoughTimeOfDay.
constexpr Phrase TIME_REMARKS[] = {BirdWords::TimeMorningShort, BirdWords::TimeAfternoonShort,
                                   BirdWords::TimeEveningShort, BirdWords::TimeLateNightShort};

}  // namespace

void FreeModeConvo::ToggleFreeMode(bool enabled) {
  SetNextWaitTime();
  _freeMode = enabled;
}

void FreeModeConvo::SetPreoccupied(bool preoccupied) {
  if (_birdPreoccupied && !preoccupied) SetNextWaitTime();
  _birdPreoccupied = preoccupied;
}

void FreeModeConvo::SetNextWaitTime() {
  _nextWaitTime = static_cast<float>(Random::Range(MIN_TIME_BETWEEN_CHAT, MAX_TIME_BETWEEN_CHAT));
}

void FreeModeConvo::Update() {
  // The pause runs only in silence, so it starts over however the last remark came to its end.
  if (!_freeMode || _birdPreoccupied || _dialogueRunner->DialogueRunning) return;
  _nextWaitTime -= Time::Delta();
  if (_nextWaitTime > 0) return;
  SetNextWaitTime();
  if (const auto remark = DecideWhatToSay()) PlaySomeBirdWords(*remark);
}

std::optional<Phrase> FreeModeConvo::DecideWhatToSay() const {
  const ScreenPosition screen = _viewManager->CurrentScreenPos();
  if (screen != ScreenPosition::Default && screen != ScreenPosition::Right) return std::nullopt;
  switch (Random::Range(0, screen == ScreenPosition::Right ? 3 : 2)) {
    case 0: return TIME_REMARKS[static_cast<int>(DayTimeCore::GetRoughTimeOfDay())];
    case 1: return BirdWords::Musings;
    default: return WeatherConvo::ShortRemark(WeatherConvo::GetRecentWeather());
  }
}

}  // namespace perch
