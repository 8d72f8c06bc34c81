#include "pond/lilipad_simple.h"

#include "core/bird_core.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "pond/pond_touch.h"
#include "pond/water_ripples.h"

namespace perch {
namespace {

constexpr float FOLD_TIME = 0.7f;
constexpr float FLASH_TIME = 0.7f;
constexpr float FADE_TIME = 1;

}  // namespace

void LilipadSimple::Init(const AudioClip* clip, WaterRipples& ripples) {
  _ripples = ripples;
  _collider = Object().Get<Collider>();
  _lilypadRenderer = Object().GetInChildren<MeshRenderer>(true);
  _audioSource = Object().Get<AudioSource>();
  _audioSource->SetClip(clip);
}

void LilipadSimple::ToggleEnabled(bool enabled) {
  _answersTaps = enabled;
  if (!enabled) {
    _audioSource->FadeOutAndStop(FADE_TIME);
    _playing = false;
    return;
  }
  // A fade that is under way ends where it was going: cut short, it would leave a pad that is off
  // still sounding, or one that is on too quiet.
  tween::Kill(*_audioSource);
  if (!_playing) return _audioSource->Stop();
  _audioSource->Volume = 1;
  // A pad opened while the pond was out of sight could not start its loop then.
  if (!_audioSource->IsPlaying()) _audioSource->PlayInStep();
}

void LilipadSimple::StopPlaying() {
  ToggleEnabled(false);
  _answersTaps = true;
}

void LilipadSimple::Open() {
  Fold(false, FOLD_TIME);
  // Should the player have left the pond while the dot was in the air, it plays for their return.
  _playing = true;
  HandleSound();
}

void LilipadSimple::Close() { Fold(true, FOLD_TIME); }

void LilipadSimple::Fold(bool folded, float seconds) {
  _open = !folded;
  float& weight = _lilypadRenderer->BlendShapeWeight;
  tween::Kill(&weight);
  const float end = folded ? 100 : 0;
  weight = seconds > 0 ? 100 - end : end;
  if (seconds > 0) tween::Field(*_lilypadRenderer, weight, end, seconds).SetEase(Ease::OutExpo);
}

void LilipadSimple::Update() {
  if (!_answersTaps || !_open) return;
  const auto tapsThis = [this](const Touch& touch) {
    return touch.Phase == TouchPhase::Began && pond_touch::Hit(*_collider, touch.Position);
  };
  if (std::ranges::any_of(Input::Touches(), tapsThis)) {
    _playing = !_playing;
    EventLilypadSwitched.Raise(*this, _playing);
    HandleSound();
  }
  if (_playing) {
    SceneObject& top = _lilypadRenderer->Object();
    top.SetLocalEuler(top.LocalEuler() + Vec3(0, _settings.speed * Time::Delta(), 0));
  }
}

void LilipadSimple::HandleSound() {
  _audioSource->FadeTo(_playing ? 1 : 0, FADE_TIME);
  _playing ? _audioSource->PlayInStep() : _audioSource->Stop();

  if (_playing || Time::Precise() - _lastRipple >= MIN_RIPPLE_GAP) {
    _ripples->CreatePadRipple(Object(), _settings.startRippleScale, _settings.endRippleScale, true);
    _lastRipple = Time::Precise();
  }
  BirdCore::Haptics().Trigger(HapticKind::ImpactMedium);
  if (_playing) Flash();
}

void LilipadSimple::Flash() {
  Material& material = *_lilypadRenderer->SharedMaterial();
  tween::Kill(material);
  material.TweenFloat(*this, "_TintStrength", 1, FLASH_TIME)
      .SetEase(Ease::InQuad)
      .OnComplete(
          [this, &material] { material.TweenFloat(*this, "_TintStrength", 0, FLASH_TIME); });
}

}  // namespace perch
