#pragma once

#include "activities/poetry/poem.h"
#include "engine/scene/component.h"

namespace perch {

class AudioSource;
class CanvasGroup;
class PoetryConvo;

// A recital in the book's scene. The camera glides up to the bird, sparkles rise, the bird sings
// the poem to the tune of the age at which it was written, and the camera glides back.
class PoetrySceneRecital : public Component {
public:
  static constexpr int SPARKLE_ID = 910253;

  struct Settings {
    Ref<SceneObject> cameraPivot;  // It rests at the origin.
    Ref<SceneObject> targetCameraPos;
    Ref<PoetryConvo> poetryConvo;
    Ref<AudioSource> poetrySparkleLoop;
    Ref<SceneObject> sparkleParent;
    // The words leave the page while they are sung, since the close view would cut through them.
    Ref<CanvasGroup> pageWords;
  };

  explicit PoetrySceneRecital(Settings settings) : _settings(std::move(settings)) {}

  // Resolves when the camera is back.
  Promise<> RecitePoem(Poem poem);
  // The stage of life, from 0.
  static int GetAgeFromTitle(std::string_view poemName);

private:
  Promise<> MoveCamera(bool toRecitalView);
  void SetPoetrySparkleLoop(bool on);
  static void FadeOutLoopingSound(AudioSource& source, float seconds);

  Settings _settings;
};

}  // namespace perch
