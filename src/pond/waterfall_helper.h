#pragma once

#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

// Keeps the water falling, and can space its flow lines to suit the shape of the screen.
class WaterfallHelper : public Component {
public:
  struct Settings {
    float flowSpeed = 0.5f;
    bool scaleDetail = false;
  };

  WaterfallHelper(const Settings& settings, MaterialPtr material)
      : _settings(settings), _material(std::move(material)) {}

private:
  void Awake() override;
  void Update() override;

  Settings _settings;
  MaterialPtr _material;
};

}  // namespace perch
