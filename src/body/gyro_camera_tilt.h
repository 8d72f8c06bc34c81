#pragma once

#include "core/listeners.h"
#include "engine/scene/component.h"

namespace perch {

// Turns the camera's holder a little as the phone is turned, and eases it back once the phone has
// been still for a while. The player's tilt level says how lively it is.
class GyroCameraTilt : public Component, public ISettingsListener {
public:
  struct Settings {
    // The largest turn about each local axis, in degrees.
    Vec3 limits{1, 1, 0};
    float easingIdle = 0.5f;
    float easing = 1;
    float easingFast = 2;
    float xIntensity = 0.1f;
    float yIntensity = 0.1f;
  };

  explicit GyroCameraTilt(const Settings& settings) : _settings(settings) {}

  void SettingsUpdated() override;

private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  Settings _settings;
  Quat _startRotation{1, 0, 0, 0};
  float _timeIdle = 0;
  int _tiltLevel = 0;
};

}  // namespace perch
