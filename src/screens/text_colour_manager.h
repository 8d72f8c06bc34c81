#pragma once

#include "core/listeners.h"
#include "engine/scene/component.h"
#include "screens/screen_position.h"

namespace perch {

class BirdDialogue;

// Makes the bird's words light or dark, whichever reads better on the screen and at the hour.
class TextColourManager : public Component, public IDayTimeListener {
public:
  struct Settings {
    Color lightColour = Rgb(0xfdf3d8);
    Color darkColour = Rgb(0x35211c);
    Color lightBackgroundColour = Rgb(0xfaf2de);
    Color darkBackgroundColour = Rgb(0x14222a);
  };
  TextColourManager(Settings settings, BirdDialogue& birdDialogue);

  void ScreenPositionChanged(ScreenPosition screen);
  void TimeOfDayChanged(bool day) override;

private:
  void Start() override { FollowTheHour(); }
  Routine FollowTheHour();
  void ApplyColours();

  Settings _settings;
  Ref<BirdDialogue> _birdDialogue;
  ScreenPosition _screenPosition = ScreenPosition::Default;
  bool _dayTime = false;
};

}  // namespace perch
