/*
 * Shows the graphics and eye changes that go with speech: a two-pose effect at the head, a blush
 * on the cheek and music notes. A head effect is started once; a routine then flips its pose until
 * it is hidden, while LateUpdate keeps its holder at the head. The inverted and muted flags are
 * read anew at each use, so a change also reaches an effect that is already running. Eye changes
 * go to the blinking part, and callers end them with separate calls.
 */
#include "speech/speech_effects.h"

#include "audio/speech_audio.h"
#include "body/character_blink.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "mind/memory_save_load.h"

namespace perch {

SpeechEffects::SpeechEffects(Settings settings, Parts parts)
    : _settings(settings), _parts(std::move(parts)) {}

SceneObject& SpeechEffects::GetTransformForHeadEffect(HeadEffect effect) const {
  if (effect == HeadEffect::Exclamation) return *_parts.exclamation;
  if (effect != HeadEffect::ShockLinesColour) return *_parts.shockLines;
  return _lightGraphic ? *_parts.shockLinesLight : *_parts.shockLinesColour;
}

// The exclamation mark keeps one layout whatever _inverted says; the shock lines swap to the
// reverse one.
const ShockLinesPositionInfo& SpeechEffects::GetPositionInfoForEffect(HeadEffect effect) const {
  if (effect == HeadEffect::Exclamation) return _settings.exclamationPositionInfo;
  const bool reverse = _inverted && effect != HeadEffect::None;
  return reverse ? _settings.reversePositionInfo : _settings.defaultPositionInfo;
}

void SpeechEffects::StartHeadEffect(HeadEffect effect) {
  const bool lastDay = MemorySaveLoad::LastDay();
  if (PauseEffects) return;
  // On the last day only the exclamation mark may show, and only until the final poem has been
  // seen.
  if (lastDay && (effect != HeadEffect::Exclamation || MemorySaveLoad::SeenFinalPoem())) return;

  // This also stops the old pose routine, so two loops never flip poses at once.
  HideHeadEffects();
  _headEffect = effect;
  _showingHeadEffect = true;
  TakePose(false);
  _parts.blinking->ShockedEyes();
  GetTransformForHeadEffect(effect).SetActive(true);
  // With the default setting a pose lasts 0.22 s, or 0.66 s on the last day.
  _poseRoutine = AnimateHeadEffect(_settings.timeBetweenShocks * (lastDay ? 3 : 1));
}

Routine SpeechEffects::AnimateHeadEffect(float interval) {
  for (bool alternate = true;; alternate = !alternate) {
    TakePose(alternate);
    co_await Seconds(interval);
  }
}

// The sound belongs to the pose, so it repeats at each flip for as long as the effect shows.
void SpeechEffects::TakePose(bool alternate) {
  const ShockLinesPositionInfo& info = GetPositionInfoForEffect(_headEffect);
  GetTransformForHeadEffect(_headEffect)
      .SetLocalPosition(alternate ? info.ShockLinesAltPosition : info.ShockLinesPosition)
      .SetLocalEuler(alternate ? info.ShockLinesAltRotation : info.ShockLinesRotation);
  if (_mutedTones || !_parts.audio || _headEffect == HeadEffect::None) return;
  if (_headEffect == HeadEffect::Exclamation) return _parts.audio->PlayExclamation();
  _parts.audio->PlayShakeyIcon();
}

// The flag must be read before HideHeadEffects clears it, or the shocked stare would not be forced
// to end.
void SpeechEffects::StopShocked() {
  // The stare pauses the blinking, so it takes force to end it. Eyes held by anything else stay.
  _parts.blinking->NormalEyes(_showingHeadEffect);
  HideHeadEffects();
}

void SpeechEffects::HideHeadEffects() {
  _poseRoutine.Stop();
  _showingHeadEffect = false;
  // All four are hidden, because SetLightGraphic may have changed which one the lookup returns
  // since the effect began.
  for (const auto& graphic :
       {_parts.shockLines, _parts.shockLinesColour, _parts.shockLinesLight, _parts.exclamation}) {
    graphic->SetActive(false);
  }
}

void SpeechEffects::SetBlushing() {
  _parts.blinking->HollowEyes();
  _blushRoutine.Stop();
  _blushRoutine = Blush();
}

// Half a second in, four seconds held and half a second out. A new blush stops the old routine and
// starts from the alpha the cheek has now, so it does not jump.
Routine SpeechEffects::Blush() {
  const Ref<SpriteRenderer> cheek = _parts.blushyCheek;
  const auto fadeTo = [&](float alpha) {
    tween::Kill(*cheek);
    return tween::Value(*cheek, cheek->GetColor().a, alpha, 0.5f,
                        [cheek](float value) { cheek->SetAlpha(value); })
        .SetTarget(*cheek)
        .SetEase(Ease::InOutQuad);
  };
  cheek->Object().SetActive(true);
  co_await fadeTo(1);
  co_await Seconds(4);
  // The cheek may have been destroyed during the long wait.
  if (!cheek) co_return;
  co_await fadeTo(0);
  cheek->Object().SetActive(false);
}

void SpeechEffects::StopBlushing(bool ignoreEyes) {
  if (!ignoreEyes) _parts.blinking->NormalEyes(true);
}

void SpeechEffects::PlayMusicNote(bool tinted, bool playTone) {
  PlayNote(*_parts.musicNote, tinted, playTone);
}

void SpeechEffects::PlayBigMusicNote(bool tinted, bool playTone) {
  PlayNote(*_parts.bigMusicNote, tinted, playTone);
}

void SpeechEffects::PlayNote(Animation& note, bool tinted, bool playTone) {
  // The tint stays on the material after a note, so each note sets it, white included.
  _parts.musicNoteMaterial->SetColor("_TintColour", tinted ? _settings.singingNoteTint : Color(1));
  note.Play();
  CloseMusicEyes();
  if (playTone && !_mutedTones && _parts.audio) _parts.audio->PlayMusicalNote();
}

void SpeechEffects::SetShy(bool shy) {
  if (!ShyPaused) _parts.blinking->SetShyEyes(shy);
}

void SpeechEffects::CloseMusicEyes() { _parts.blinking->CloseEyes(); }

void SpeechEffects::OpenMusicEyes() { _parts.blinking->OpenEyes(true); }

void SpeechEffects::LateUpdate() {
  if (_showingHeadEffect) {
    PlaceAtHead(*_parts.shockLines->Parent(),
                GetPositionInfoForEffect(_headEffect).ShockLinesOffset, true);
  }
  if (_parts.musicNote->Playing() || _parts.bigMusicNote->Playing()) {
    PlaceAtHead(*_parts.musicNote->Object().Parent(),
                _inverted ? _settings.reverseMusicNoteOffset : _settings.musicNoteOffset, false);
  }
}

// The effects face the camera and stay upright, but take the bird's size and direction.
void SpeechEffects::PlaceAtHead(SceneObject& holder, Vec3 offset, bool mirrored) const {
  const SceneObject& head = *_parts.headJoint;
  const Camera* camera = Camera::Main();
  const Quat view = camera ? camera->Object().Rotation() : Quat(1, 0, 0, 0);
  // Negative when the head faces the left of the view, which moves the offset to that side.
  const float side = glm::dot(head.Forward(), view * Vec3(1, 0, 0)) < 0 ? -1 : 1;
  // The world length of the head's own unit y axis, and so its scale.
  const float size = glm::distance(head.TransformPoint({0, 1, 0}), head.Position());
  // For example, offset (0.5, 1, 0) with side -1 and size 2 becomes (-1, 2, 0) along the camera's
  // axes. Notes change sides too, but their graphic is not flipped.
  holder.SetPosition(head.Position() + view * (offset * Vec3(side, 1, 1) * size))
      .SetRotation(view)
      .SetLocalScale(Vec3(mirrored ? side : 1, 1, 1) * size);
}

}  // namespace perch
