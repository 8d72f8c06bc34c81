#pragma once

#include "engine/scene/component.h"

namespace perch {

class CanvasGroup;
class GenericButton;
class TextEffectsPlayer;
class UiImage;

// Asks whether the game may know where the player is, and goes on to the main scene either way.
class PermissionsScene : public Component {
public:
  static constexpr const char* PERMISSIONS_KEY = "Permissions_LocationRequestMessage";

  struct Settings {
    Ref<UiImage> background;
    Color fadedInColour;
    Ref<CanvasGroup> everything;
    // These three begin inactive.
    Ref<SceneObject> header;
    Ref<TextEffectsPlayer> message;
    Ref<SceneObject> buttons;
    Ref<GenericButton> buttonYes;  // With index 0.
    Ref<GenericButton> buttonNo;
  };
  explicit PermissionsScene(Settings settings) : _settings(std::move(settings)) {}

private:
  void Start() override { AppearRoutine(); }
  Routine AppearRoutine();
  Routine HandleButtonSelected(int index);

  Settings _settings;
};

}  // namespace perch
