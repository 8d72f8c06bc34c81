#pragma once

#include "engine/ui/text_label.h"

namespace perch {

// Keeps its object just above the top of a text, however many lines that has. The two objects must
// share their origin.
class AlignTextWithDynamicText : public Component {
public:
  AlignTextWithDynamicText(TextLabel& otherText, float offset)
      : _otherText(otherText), _offset(offset) {}

  void SetAlign() { Object().SetLocalPosition({0, _otherText.TextBounds().Max.y + _offset, 0}); }

private:
  void LateUpdate() override { SetAlign(); }

  TextLabel& _otherText;
  float _offset;
};

}  // namespace perch
