/*
 * Turns a touch into a share of the track's width, that share into a value, and the value back
 * into anchors for the fill and handle.
 */
#include "engine/ui/slider.h"

#include "engine/ui/ui_rect.h"

namespace perch {

Slider::Slider(Settings settings, UiRect* fill, UiRect* handle)
    : _settings(settings), _fill(fill), _handle(handle) {}

void Slider::Awake() {
  EventPointerDown.Subscribe(*this, &Slider::MoveTo);
  EventPointerDrag.Subscribe(*this, &Slider::MoveTo);
  // Brings the starting value within its limits and places the fill and handle, without an event.
  SetValueWithoutNotify(Value());
}

void Slider::SetValue(float value) {
  const float before = Value();
  SetValueWithoutNotify(value);
  // Compares values after rounding and clamping, so dragging within one whole step raises nothing.
  if (Value() != before) EventValueChanged.Raise(Value());
}

void Slider::SetValueWithoutNotify(float value) {
  if (_settings.wholeNumbers) value = std::round(value);
  // Also stops a drag beyond either end of the track at min or max.
  _settings.value = std::clamp(value, _settings.min, _settings.max);
  const float share = InverseLerp(_settings.min, _settings.max, Value());
  if (_fill) _fill->SetAnchors({{0, 0.5f}, {share, 0.5f}});
  if (_handle) _handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
}

void Slider::MoveTo(Vec2 screenPoint) {
  const UiRect& rect = *Object().Get<UiRect>();
  const Rect track = rect.LocalRect();
  const float share = InverseLerp(track.Min.x, track.Max.x, rect.ScreenToLocal(screenPoint).x);
  SetValue(Lerp(_settings.min, _settings.max, share));
}

}  // namespace perch
