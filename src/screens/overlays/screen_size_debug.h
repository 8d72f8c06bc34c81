#pragma once

#include "engine/scene/component.h"

namespace perch {

class Slider;
class TextLabel;

// Shows the screen's size in pixels, and redraws the ink outlines at the scale that a slider says.
class ScreenSizeDebug : public Component {
public:
  ScreenSizeDebug(TextLabel& size, Slider& slider, TextLabel& sliderValue)
      : _size(size), _slider(slider), _sliderValue(sliderValue) {}

private:
  void Awake() override;
  void Update() override;

  TextLabel& _size;
  Slider& _slider;
  TextLabel& _sliderValue;
};

}  // namespace perch
