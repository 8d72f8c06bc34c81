#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "services/cloud_settings.h"

namespace perch {

// Rain, and the bank of storm clouds that comes down over the sky with it.
class RainStorm : public Component {
public:
  // In drops a second.
  static constexpr float MIN_RAINFALL = 8;
  static constexpr float MAX_RAINFALL = 80;

  // Places are local to the cloud bank.
  struct Settings {
    MaterialPtr material;  // Of every cloud and strip.
    int sortingOrder = 0;  // Of the strips; the drifting clouds come after.
    std::vector<SpritePtr> cloudSprites;
    SpritePtr stripSprite;
    std::vector<Vec3> cloudStripPositions;
    std::vector<Vec3> startPositions;
    Vec2 heightRange;
    float rightMax = 0;   // Where a cloud enters,
    float leftMax = 0;    // and where it leaves.
    Vec2 moveSpeedRange;  // The seconds that it takes to cross.
    float fadeTime = 5;
    float parentOffscreenPos = 5.12f;
    float cloudParentMoveSpeed = 8;
    CloudSettings daySettings;
    CloudSettings nightSettings;
  };
  RainStorm(Settings settings, ParticleSystem& rain, SceneObject& cloudParent)
      : _settings(std::move(settings)), _rain(rain), _cloudParent(cloudParent) {}

  void Play();
  void Stop();
  // From 0 to 1.
  void SetRainAmount(float amount);
  void TimeOfDayChanged(bool day);
  // Resolves once the bank is neither coming down nor going up.
  Promise<> WaitToStopMoving();
  ParticleSystem& GetCurrentRain() const { return *_rain; }
  // The seconds that a cloud at local x takes to leave, at the pace of the quickest crossing.
  float CalculateMoveSpeed(float x) const {
    return _settings.moveSpeedRange.x * (x - _settings.leftMax) /
           (_settings.rightMax - _settings.leftMax);
  }

private:
  void MakeClouds();
  void Drift(SpriteRenderer& cloud, float seconds);
  void RecycleCloud(SpriteRenderer& cloud);
  SpritePtr GetNextCloud();
  Tween MoveBank(float y);
  void HideClouds();

  Settings _settings;
  Ref<ParticleSystem> _rain;
  Ref<SceneObject> _cloudParent;
  std::vector<Ref<SceneObject>> _currentClouds;
  std::vector<size_t> _cloudIds;  // The pictures left in the bag.
  size_t _lastCloud = -1;
  bool _dayTime = false;
};

}  // namespace perch
