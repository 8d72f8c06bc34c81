#pragma once

#include "engine/ui/pointer_target.h"

namespace perch {

class UiRect;

// A value chosen by touching or dragging along the width of the object's rectangle. It moves the
// anchors of its fill and its handle, which are children of a rectangle as wide as itself.
class Slider : public PointerTarget {
public:
  struct Settings {
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
  };

  Slider(Settings settings, UiRect* fill, UiRect* handle);

  float Value() const { return _settings.value; }
  // Raises the event if the value changes, as a touch does.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  Event<float> EventValueChanged;

protected:
  void Awake() override;

private:
  void MoveTo(Vec2 screenPoint);

  Settings _settings;
  Ref<UiRect> _fill;
  Ref<UiRect> _handle;
};

}  // namespace perch
