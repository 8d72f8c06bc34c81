/*
 * Writes the size and the slider's value every frame, but redraws the outlines only when the
 * slider changes.
 */
#include "screens/overlays/screen_size_debug.h"

#include "engine/scene/world.h"
#include "engine/screen.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "pond/edge_combine.h"

namespace perch {

void ScreenSizeDebug::Awake() {
  _slider.EventValueChanged.Subscribe(*this, [](float scale) {
    // Looked up at each change, so without an EdgeCombine nothing happens.
    if (auto* outlines = Find<EdgeCombine>()) outlines->RecreateAtScale(scale);
  });
}

void ScreenSizeDebug::Update() {
  _size.SetText(fmt::format("{} x {}", Screen::Width(), Screen::Height()));
  _sliderValue.SetText(fmt::format("{:.2f}", _slider.Value()));
}

}  // namespace perch
