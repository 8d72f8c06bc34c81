/*
 * Runs a recital as a chain of awaited steps, in which the sparkles and the song wait for the
 * camera to arrive. MoveCamera serves both directions, fades the page's words alongside, and
 * resolves with the camera's movement. The sparkle loop outlasts the chain, as its fade takes 15
 * seconds and isn't awaited, so a second recital can begin while it still sounds.
 */
#include "activities/poetry/poetry_scene_recital.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "mind/poetry_convo.h"

namespace perch {
namespace {

constexpr float APPROACH_SECONDS = 5;
constexpr float RETURN_SECONDS = 3;
constexpr float SPARKLE_FADE_SECONDS = 15;

}  // namespace

// The poem is taken by value, since a reference could dangle while the coroutine is suspended.
Promise<> PoetrySceneRecital::RecitePoem(Poem poem) {
  co_await MoveCamera(true);
  _settings.poetryConvo->PlayEffects(_settings.sparkleParent->Position());
  SetPoetrySparkleLoop(true);
  co_await _settings.poetryConvo->ReciteCompletedPoem(poem, GetAgeFromTitle(poem.Name), true);
  SetPoetrySparkleLoop(false);
  co_await MoveCamera(false);
}

int PoetrySceneRecital::GetAgeFromTitle(std::string_view poemName) {
  const auto has = [&](std::string_view part) { return poemName.find(part) != poemName.npos; };
  // The first match wins, from the highest stage down, and a title with none of these parts counts
  // as 0.
  return has("NewOld") ? 3 : has("NewMiddleAge") ? 2 : has("NewYoungAdult") ? 1 : 0;
}

Promise<> PoetrySceneRecital::MoveCamera(bool toRecitalView) {
  SceneObject& pivot = *_settings.cameraPivot;
  const SceneObject& view = *_settings.targetCameraPos;
  const float seconds = toRecitalView ? APPROACH_SECONDS : RETURN_SECONDS;
  // The words are gone after 2.5 of the 5 seconds in; on the way back they wait 1.5 seconds and
  // return over the last 1.5.
  tween::Fade(*this, *_settings.pageWords, toRecitalView ? 0 : 1, seconds / 2)
      .SetDelay(toRecitalView ? 0 : seconds / 2);
  tween::Rotate(*this, pivot, toRecitalView ? view.EulerAngles() : Vec3(0), seconds)
      .SetEase(Ease::InOutQuad);
  return tween::Move(*this, pivot, toRecitalView ? view.Position() : Vec3(0), seconds)
      .SetEase(Ease::InOutQuad)
      .Completion();
}

void PoetrySceneRecital::SetPoetrySparkleLoop(bool on) {
  AudioSource& loop = *_settings.poetrySparkleLoop;
  if (!on) return FadeOutLoopingSound(loop, SPARKLE_FADE_SECONDS);
  // The last recital's sparkle may still be dying away.
  tween::KillId(SPARKLE_ID);
  loop.Volume = 1;
  loop.Play();
}

void PoetrySceneRecital::FadeOutLoopingSound(AudioSource& source, float seconds) {
  // The id lets SetPoetrySparkleLoop kill this fade before it restarts the loop; otherwise the old
  // fade would go on to silence the new sound.
  source.FadeOutAndStop(seconds).SetId(SPARKLE_ID);
}

}  // namespace perch
