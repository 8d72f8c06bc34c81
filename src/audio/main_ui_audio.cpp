/*
 * Handles the main scene's sounds that need state: two sparkle loops that start and fade, a sweat
 * noise repeated from Update, and the last waterfall clip reached. Awake creates the loops, so it
 * must run before they are started or stopped.
 */
#include "audio/main_ui_audio.h"

namespace perch {
namespace {

constexpr float TIME_BETWEEN_SWEATS = 0.32f;

void StartAfresh(AudioSource& loop) {
  // A fade left over from the last stop would otherwise go on working against the volume set here.
  tween::Kill(loop);
  loop.Volume = 1;
  loop.Play();
}

}  // namespace

void MainUIAudio::Awake() {
  GenericMusicPlayer::Awake();
  _poetrySparkleLoop = AddLoop(Object(), Bus::Effects, "poem/sparkle_loop");
  _shrubSparkleLoop = AddLoop(Object(), Bus::Effects, "garden/sparkle_loop");
}

void MainUIAudio::Update() {
  if (!_sweating || Time::Precise() - _lastSweat <= TIME_BETWEEN_SWEATS) return;
  PlayOneOf("bird/sweat");
  _lastSweat = Time::Precise();
}

void MainUIAudio::SetSweating(bool sweating) {
  _sweating = sweating;
  // Restarts the wait, so the first noise comes about 0.32 s after the switch, not at once.
  _lastSweat = Time::Precise();
}

void MainUIAudio::PlayWaterfallUnlock(int index) {
  PlaySound(ClipAt(Sounds("waterfall/progression"), index));
  _lastWaterfallProgression = index;
}

void MainUIAudio::PlayPlantSparkles() { StartAfresh(*_shrubSparkleLoop); }

void MainUIAudio::StopPlantSparkles() { _shrubSparkleLoop->FadeOutAndStop(5); }

void MainUIAudio::SetPoetrySparkleLoop(bool on) {
  if (on) return StartAfresh(*_poetrySparkleLoop);
  _poetrySparkleLoop->FadeOutAndStop(15);
}

}  // namespace perch
