#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace perch {

enum class AlertType { None, RightArrow, LeftArrow, Garden, Poetry, Gallery };

// A badge that blinks on an arrow or a corner button while something waits that way.
class AlertElement : public Component {
public:
  struct Settings {
    AlertType type = AlertType::None;
    std::vector<Ref<SceneObject>> turnOnInAlert;
    std::vector<Ref<SceneObject>> toggleInAlert1;  // These two groups show in turn.
    std::vector<Ref<SceneObject>> toggleInAlert2;
    float timeBetweenToggles = 0.8f;
  };
  explicit AlertElement(Settings settings) : _settings(std::move(settings)) {}

  AlertType Type() const { return _settings.type; }
  bool Alerting() const { return _alert; }
  void SetAlert(bool state);

private:
  void Awake() override { SetAlert(_alert); }
  void Update() override;

  Settings _settings;
  bool _alert = false;
  bool _state1 = false;
  float _timer = 0;
};

}  // namespace perch
