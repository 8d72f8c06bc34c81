#pragma once

#include <functional>
#include <span>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "modes/shot.h"

namespace perch {

class AudioCore;
class BirdBehaviour;
class BirdBrain;
class CanvasGroup;
class PauseMenu;
class SpriteRenderer;

// What the two trailer runners have in common: a table of shots, each begun from the pause menu's
// capture page, and the steps that shots are staged with. A shot leaves the age, the sky and the
// language as it set them, and nothing stops a second one from starting meanwhile.
class ShotRunner : public Component {
public:
  struct Parts {
    Ref<PauseMenu> pause;
    Ref<BirdBrain> brain;
    Ref<BirdBehaviour> bird;
    Ref<SceneObject> cameraPivot;
    Ref<CanvasGroup> waterfallControls;  // The arrows and the garden button.
    Ref<SpriteRenderer> backLayer;       // The hills behind the paper.
    MaterialPtr drawingMat;
    Ref<SceneObject> zoomQuad;
    Ref<SceneObject> rainingCloudParent;
  };

  explicit ShotRunner(Parts parts) : _parts(std::move(parts)) {}

  virtual std::span<const Shot> Shots() const = 0;
  // Resolves at the shot's last step. The shot is one of Shots().
  virtual Promise<> Play(const Shot* shot) = 0;

protected:
  static AudioCore& Audio();
  static void SetAge(int age, bool withLeaves = true);
  // Gives the way to put the words back.
  static std::function<void()> PlaceText(const Shot::Text& place);

  Promise<> CloseMenu();
  // Before the page closes: the sky, and a mix of the voice alone that nothing may change.
  static void StageDrawing(const StagedSky& sky);
  // The bird leads the way there, and whoever films follows by the arrow.
  Promise<> GoToTheSky(StagedSky sky);
  void HoldBirdStill() const;
  void ReleaseBird() const;
  // Cuts to the bird's face, waits, and takes so many seconds to draw back.
  void PullBack(float seconds);

  Parts _parts;

private:
  void Awake() override;
};

}  // namespace perch
