#pragma once

#include "engine/scene/component.h"
#include "screens/custom_layout_config.h"

namespace perch {

// What a CustomLayoutElement does to its object besides placing it.
enum class CustomObject {
  None,
  DrawingCanvasLayout,
  PaletteColours,
  WaterfallCollider,
  WaterfallTrailCollider
};

// Puts its object where the layout table has an element of the object's name, and does so again
// whenever the screen changes to another platform's shape.
class CustomLayoutElement : public Component {
public:
  explicit CustomLayoutElement(CustomObject customObject = CustomObject::None)
      : _customObject(customObject) {}

  void Refresh();

private:
  void Awake() override { Refresh(); }
  void Start() override;
  void Update() override;
  void DoExtraJob(const CustomLayoutConfig& config);

  CustomObject _customObject;
  Platform _lastPlatform = Platform::Phone;
};

}  // namespace perch
