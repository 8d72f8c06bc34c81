/*
 * Shows one group of objects for as long as an alert is on, while Update swaps two further groups
 * each time the timer reaches its limit.
 */
#include "screens/alert_element.h"

namespace perch {
namespace {

void Show(const std::vector<Ref<SceneObject>>& objects, bool shown) {
  for (const auto& object : objects) object->SetActive(shown);
}

}  // namespace

void AlertElement::SetAlert(bool state) {
  _alert = state;
  // A repeated call also starts the wait for the next swap afresh.
  _timer = 0;
  Show(_settings.turnOnInAlert, state);
  if (state) return;
  Show(_settings.toggleInAlert1, false);
  Show(_settings.toggleInAlert2, false);
}

void AlertElement::Update() {
  if (!_alert || (_timer += Time::Delta()) < _settings.timeBetweenToggles) return;
  Show(_settings.toggleInAlert1, _state1);
  Show(_settings.toggleInAlert2, !_state1);
  _timer = 0;
  _state1 = !_state1;
}

}  // namespace perch
