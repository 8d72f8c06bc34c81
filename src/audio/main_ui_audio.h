/*
 * Turns named moments of the main scene into clips on the interface bus. Most methods look up a
 * sound by name and play it through the inherited pool at once. The sweat noise, the waterfall
 * sequence and the two loops keep state between calls instead.
 */
#pragma once

#include "audio/generic_music_player.h"

namespace perch {

// The sounds of the main scene: its buttons, the fruit, the pond's rewards, and the small noises of
// a sleeping or excited bird.
class MainUIAudio : public GenericMusicPlayer {
public:
  // The base's own list holds the side arrow's clips, so GetRandomClip() without arguments draws
  // from those.
  MainUIAudio() : GenericMusicPlayer(Bus::Interface, Sounds("ui/side_arrow")) {}

  void PlaySideArrow() { PlaySound(GetRandomClip()); }
  void PlayButtonUnlock() { PlaySound(Sound("ui/unlock")); }
  void PlaySelectButton() { PlaySound(Sound("ui/select")); }
  void PlayBackButton() { PlaySound(Sound("ui/back")); }

  void PlaySleepBubble() { PlayOneOf("bird/sleep"); }
  void Cronch() { PlayOneOf("bird/cronch"); }
  void SetSweating(bool sweating);

  void FruitSparkles() { PlayOneOf("fruit/sparkle"); }
  void FruitShine() { PlayOneOf("fruit/shine"); }
  void FruitMoved(bool left) { PlaySound(ClipAt(Sounds("fruit/move"), left ? 0 : 1)); }
  void PickFruit() { PlaySound(Sound("fruit/pick")); }

  void PlayWaterfallUnlock(int index);
  // After PlayWaterfallUnlock(3) this plays index 4. With no unlock played yet it begins at index
  // 1, as the stored index starts at 0.
  void PlayNextWaterfallUnlock() { PlayWaterfallUnlock(_lastWaterfallProgression + 1); }
  void PlaySeedRising() { PlaySound(Sound("waterfall/seed_rising")); }
  void PlayPlantReveal() { PlaySound(Sound("garden/reveal")); }
  void PlayPlantSelect() { PlaySound(Sound("garden/select")); }

  void PlayPlantSparkles();
  void StopPlantSparkles();
  void SetPoetrySparkleLoop(bool on);

private:
  void Awake() override;
  void Update() override;

  Ref<AudioSource> _poetrySparkleLoop;
  Ref<AudioSource> _shrubSparkleLoop;
  bool _sweating = false;
  double _lastSweat = 0;
  int _lastWaterfallProgression = 0;
};

}  // namespace perch
