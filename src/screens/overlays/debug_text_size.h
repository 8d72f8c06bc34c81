#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"

namespace perch {

// Keeps its object's rectangle on the bounds of a sibling's text, to show a developer where they
// are.
class DebugTextSize : public Component {
public:
  explicit DebugTextSize(TextLabel& text) : _text(text) {}

private:
  void Update() override {
    const Rect bounds = _text->TextBounds();
    Object().SetLocalPosition(_text->Object().LocalPosition() + Vec3(bounds.Centre(), 0));
    Object().Get<UiRect>()->SetSize(bounds.Size());
  }

  Ref<TextLabel> _text;
};

}  // namespace perch
