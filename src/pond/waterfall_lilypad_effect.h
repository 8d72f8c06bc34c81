#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace perch {

class BouncingMusicDotManager;
class LilipadSimple;
class MainUIAudio;
class Theremin;
class WaterRipples;

// The day's reward at the pond. Each note held on the waterfall sends a dot to open one lily pad,
// and when all are open a seed rises out of the water.
class WaterfallLilypadEffect : public Component {
public:
  struct Settings {
    Template seed, lineBurst, lineBurstSlow;
    Curve moveUpCurve{{0, 0}, {0.3f, 0.32f, 0.5f, 0.5f}, {1, 1}};
    Vec3 burstOffset{0};
    // The dot's flight, in seconds.
    float moveSpeed = 1.4f;
    Ease moveEase = Ease::InOutSine;
    float pathHeightMiddle = 2;
    // The seed's rise, in seconds.
    float seedRaiseSpeed = 4;
    float rippleTime = 1.8f;
    float timeBetweenRipples = 0.4f;
    // The z at which it comes up, and the y to which it rises.
    float seedDepth = 0;
    float seedDepthIphoneX = 0;
    float seedRaisedHeight = 0;
    float initialDelay = 0.5f;
  };
  struct Parts {
    Ref<Theremin> WaterfallSynth;
    Ref<BouncingMusicDotManager> BouncingDots;
    Ref<WaterRipples> Ripples;
    Ref<MainUIAudio> Audio;
  };
  WaterfallLilypadEffect(Settings settings, Parts parts);

  // The pads start folded unless there is no seed to be had today.
  void SetLilypads(std::vector<Ref<LilipadSimple>> allPads, bool unlockedToday);
  // Opens the next pad, from that point of the waterfall.
  Routine UnlockNext(Vec3 from);
  // Resolves as the seed starts to turn into a plant.
  Promise<> RevealSeed();
  // Zero when there is no seed.
  Vec3 GetSeedPos() const { return _seed ? _seed->Position() : Vec3(0); }

  // Raised as the last pad's dot sets out.
  Event<> EventAllOpened;

private:
  void OnEnable() override;
  void OnDisable() override;
  Routine FlyDot(Vec3 from, Vec3 pad);
  Routine RaiseSeed();
  Vec3 SurfacePoint() const;
  void Burst(Vec3 position, float size, bool slow);

  Settings _settings;
  Parts _parts;
  // In the order of their opening.
  std::vector<Ref<LilipadSimple>> _allPads;
  size_t _numUnlocked = 0;
  Ref<SceneObject> _seed;
};

}  // namespace perch
