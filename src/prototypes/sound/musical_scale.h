#pragma once

#include <vector>

#include "engine/ui/text_label.h"
#include "prototypes/sound/auto_grid_layout.h"

namespace perch {

// Leafs through sets of clips, and lays each out as pads to play.
class MusicalScale : public Component {
public:
  // There must be at least one scale. The label shows the number of the one that is laid out.
  MusicalScale(std::vector<AudioClips> scales, AutoGridLayout& noteLayout, TextLabel& clipText)
      : _scales(std::move(scales)), _noteLayout(noteLayout), _clipText(clipText) {}

  void IncrementScale() {
    const size_t next = (_currentScale + 1) % _scales.size();
    if (next != _currentScale) Show(next);
  }

private:
  void Start() override { Show(_currentScale); }

  void Show(size_t scale) {
    _currentScale = scale;
    _clipText->SetText(std::to_string(scale));
    _noteLayout->Layout(_scales[scale]);
  }

  std::vector<AudioClips> _scales;
  Ref<AutoGridLayout> _noteLayout;
  Ref<TextLabel> _clipText;
  size_t _currentScale = 0;
};

}  // namespace perch
