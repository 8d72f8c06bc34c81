#pragma once

#include "core/listeners.h"
#include "engine/scene/component.h"
#include "screens/screen_position.h"

namespace perch {

class BirdBehaviour;
class BirdDialogue;
class BirdMovement;
class BirdTalking;
class ButtonFadeIn;
class CanvasGroup;
class DemoManager;
class DialogueRunner;
class ScreenVerticalWipe;

// What the gallery and the book of poems have in common. Each is a scene that opens behind the
// wipe, has a bird of its own that sits still, stays open when that bird is gone, and leads back to
// the branch. A reload ends its flows at once: the visit that they belong to is over, and the
// scene follows a step or two later.
class Room : public Component, public IRestartListener {
public:
  struct Fittings {
    std::vector<Ref<SceneObject>> birdObjects;  // Destroyed when the bird is dead.
    Ref<BirdBehaviour> birdBehaviour;
    Ref<BirdMovement> birdMovement;
    Ref<BirdTalking> birdTalking;
    Ref<ScreenVerticalWipe> screenWipe;
    Ref<CanvasGroup> allFade;
    Ref<ButtonFadeIn> backButton;
    Ref<CanvasGroup> leftArrow;
    Ref<CanvasGroup> rightArrow;
  };

  // Places and colours the bird's words for a screen outside the main scene.
  static BirdDialogue& LayOutSpeech(ScreenPosition screen);

protected:
  explicit Room(Fittings fittings) : _room(std::move(fittings)) {}

  // Covers the screen, and settles the bird or takes it away.
  void Awake() override;
  void OnRestart() override { StopAllCoroutines(); }
  // Fetches the dialogue runner, and gives the bird its words on that screen.
  Promise<> PrepareSpeech(ScreenPosition screen);
  void ShowArrows(bool left, bool right);
  Routine Leave(void (DemoManager::*loadMainScene)());

  Fittings _room;
  Ref<DialogueRunner> _dialogueRunner;
  Ref<BirdDialogue> _speech;
  bool _birdIsDead = false;
  bool _loadingScene = false;
};

}  // namespace perch
