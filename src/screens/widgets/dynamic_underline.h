#pragma once

#include "core/localisation/localised_text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"

namespace perch {

// Keeps its object's rectangle a little wider than a localised text, in every language.
class DynamicUnderline : public Component {
public:
  DynamicUnderline(LocalisedText& text, float extension) : _text(text), _extension(extension) {}

private:
  void Awake() override { _text.EventTextUpdated.Subscribe(*this, &DynamicUnderline::Fit); }
  void OnEnable() override { Fit(*_text.Object().Get<TextLabel>()); }
  void Fit(const TextLabel& label) {
    Object().Get<UiRect>()->SetWidth(label.TextBounds().Width() + _extension);
  }

  LocalisedText& _text;
  float _extension;
};

}  // namespace perch
