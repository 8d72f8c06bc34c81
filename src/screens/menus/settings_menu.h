#pragma once

#include "engine/scene/component.h"

namespace perch {

class Slider;
class TextLabel;

// The settings on the pause page. A toggle is stored at once and the volume when the page closes,
// which is also when the rest of the game hears of the changes.
class SettingsMenu : public Component {
public:
  struct Parts {
    // The faces that show while a setting is on.
    Ref<SceneObject> notifications;
    Ref<SceneObject> location;
    Ref<SceneObject> haptics;
    Ref<SceneObject> slowText;
    Ref<SceneObject> highContrast;
    Ref<Slider> volumeSlider;
    Ref<TextLabel> tiltText;
  };

  void Wire(Parts parts) { _parts = std::move(parts); }

  // Shows what is stored, and what the device allows.
  Routine SetStates();
  // Stores the volume, and tells the settings listeners.
  void SettingsUpdated();

  void ToggleNotifications();
  void ToggleLocation();
  void ToggleHaptics();
  void ToggleSlowText();
  void ToggleHighContrastText();
  // Steps through the levels 0, 1 and 2.
  void ToggleTilt();
  void VolumeUpdated(float volume);

  // Raised when the player flips a setting, with its new state.
  Event<bool> EventToggled;

private:
  void Awake() override;
  void ShowStored();
  void ButtonToggled(bool on);

  Parts _parts;
  float _volume = 1;
  bool _locationEnabled = false;
};

}  // namespace perch
