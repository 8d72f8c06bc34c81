/*
 * Swaps open and closed eye objects to blink at random times, and resizes or hides the pupils for
 * special looks. The held looks share the _paused flag, which stops the timer in Update; OpenEyes
 * alone clears it. Shy eyes go further and make OpenEyes refuse even a forced call.
 */
#include "body/character_blink.h"

#include "engine/math/random.h"
#include "engine/tween/tween.h"

namespace perch {

CharacterBlink::CharacterBlink(Settings settings, Parts parts)
    : _settings(settings), _parts(std::move(parts)) {}

void CharacterBlink::Awake() {
  // The first pupil's width stands for all of them when they are later restored.
  if (!_parts.pupils.empty()) _startPupilSize = _parts.pupils.front()->LocalScale().x;
  DrawNextBlinkTime();
}

void CharacterBlink::Update() {
  if (_paused || !_parts.open || !_parts.closed) return;
  _timer += Time::Delta();
  if (_timer < _nextBlinkTime) return;
  Blink();
  DrawNextBlinkTime();
}

Routine CharacterBlink::Blink() {
  ShowOpen(false);
  for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
  // If a held look began during these three frames, it has already set the eyelids and must not be
  // undone.
  if (!_paused) ShowOpen(true);
}

void CharacterBlink::DrawNextBlinkTime() {
  _timer = 0;
  _nextBlinkTime = Random::Range(_settings.minTimeBetweenBlinks, _settings.maxTimeBetweenBlinks);
}

void CharacterBlink::CloseEyes() {
  _paused = true;
  ShowOpen(false);
}

void CharacterBlink::OpenEyes(bool forceOverride) {
  if (_shyEyes || (_paused && !forceOverride)) return;
  _paused = false;
  ShowOpen(true);
}

void CharacterBlink::ShockedEyes() {
  OpenEyes(true);
  // Set after OpenEyes, which clears the flag.
  _paused = true;
  ScalePupils(_settings.shockedPupilSize, 0.05f);
}

void CharacterBlink::NormalEyes(bool forceOverride) {
  if (_paused && !forceOverride) return;
  ShowHollow(false);
  ScalePupils(_startPupilSize, 0.2f);
}

void CharacterBlink::HollowEyes() {
  OpenEyes(true);
  _paused = true;
  for (const auto& pupil : _parts.pupils) {
    // A resize still running would go on changing the scale set below.
    tween::Kill(*pupil);
    pupil->SetLocalScale({_startPupilSize, _startPupilSize, 1});
  }
  ShowHollow(true);
}

void CharacterBlink::SetShyEyes(bool shy) {
  // The flag must change first: OpenEyes returns early while it is set.
  _shyEyes = shy;
  shy ? CloseEyes() : OpenEyes(true);
}

void CharacterBlink::ShowOpen(bool open) {
  if (_parts.open) _parts.open->SetActive(open);
  if (_parts.closed) _parts.closed->SetActive(!open);
}

void CharacterBlink::ShowHollow(bool hollow) {
  for (const auto& pupil : _parts.pupils) pupil->SetActive(!hollow);
  if (_parts.hollow) _parts.hollow->SetActive(hollow);
}

void CharacterBlink::ScalePupils(float size, float seconds) {
  for (const auto& pupil : _parts.pupils) {
    tween::Kill(*pupil);
    tween::Scale(*this, *pupil, size, seconds).SetEase(Ease::InOutExpo);
  }
}

}  // namespace perch
