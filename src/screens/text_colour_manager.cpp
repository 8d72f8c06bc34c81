/*
 * Keeps the last screen and the last hour that it was told of, and works out the bird's text and
 * background colours afresh from both whenever either changes.
 */
#include "screens/text_colour_manager.h"

#include "core/bird_core.h"
#include "core/save/save_load.h"
#include "core/time/day_time_core.h"
#include "mind/memory_save_load.h"
#include "speech/bird_dialogue.h"

namespace perch {

TextColourManager::TextColourManager(Settings settings, BirdDialogue& birdDialogue)
    : _settings(settings), _birdDialogue(birdDialogue) {}

Routine TextColourManager::FollowTheHour() {
  // Until the listener is first told the hour, _dayTime is false and the colours are those of
  // night.
  co_await EndOfFrame();
  BirdCore::Get().GetDayTimeCore().SubscribeDayTimeListener(*this);
}

void TextColourManager::ScreenPositionChanged(ScreenPosition screen) {
  _screenPosition = screen;
  ApplyColours();
}

void TextColourManager::TimeOfDayChanged(bool day) {
  _dayTime = day;
  ApplyColours();
}

void TextColourManager::ApplyColours() {
  using enum ScreenPosition;
  const ScreenPosition screen = _screenPosition;
  // Right at night gives light text on the dark background; by day the two swap.
  const bool dark = screen == Poetry || screen == Garden ||
                    (_dayTime && (screen == Right || screen == ArtGallery));
  const bool lightRainbow =
      screen == Default && SaveLoad::GetCurrentAgeStage(MemorySaveLoad::GetAge()) == 2;
  // The second argument is true for the gallery even at night, when its text is light.
  _birdDialogue->SetTextColour(
      dark ? _settings.darkColour : _settings.lightColour, dark || screen == ArtGallery,
      lightRainbow, dark ? _settings.lightBackgroundColour : _settings.darkBackgroundColour);
}

}  // namespace perch
