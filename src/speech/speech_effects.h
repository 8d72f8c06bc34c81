#pragma once

#include "engine/render/forward.h"
#include "engine/scene/component.h"

namespace perch {

class Animation;
class CharacterBlink;
class SpeechAudio;

enum class HeadEffect { None, ShockLines, ShockLinesColour, Exclamation };

// Where a head effect sits, and the two poses that it jumps between. Lengths are for the bird at
// its full size, and x runs the way it faces.
struct ShockLinesPositionInfo {
  Vec3 ShockLinesOffset;  // From the head joint.
  Vec3 ShockLinesPosition;
  Vec3 ShockLinesRotation;
  Vec3 ShockLinesAltRotation;
  Vec3 ShockLinesAltPosition;
};

// What the bird's face does as it speaks: shock lines and the exclamation mark, the blush, music
// notes and shy eyes.
class SpeechEffects : public Component {
public:
  struct Settings {
    ShockLinesPositionInfo defaultPositionInfo;
    ShockLinesPositionInfo reversePositionInfo;
    ShockLinesPositionInfo exclamationPositionInfo;
    float timeBetweenShocks = 0.22f;
    Vec3 musicNoteOffset;
    Vec3 reverseMusicNoteOffset;
    Color singingNoteTint{1};
  };

  // The graphics share one parent, and so do the notes.
  struct Parts {
    Ref<SceneObject> headJoint;
    Ref<CharacterBlink> blinking;
    Ref<SpriteRenderer> blushyCheek;
    Ref<SceneObject> shockLines;
    Ref<SceneObject> shockLinesColour;
    Ref<SceneObject> shockLinesLight;
    Ref<SceneObject> exclamation;
    Ref<Animation> musicNote;
    Ref<Animation> bigMusicNote;
    MaterialPtr musicNoteMaterial;
    Ref<SpeechAudio> audio;  // May be empty.
  };

  SpeechEffects(Settings settings, Parts parts);

  void StartHeadEffect(HeadEffect effect);
  void StopShocked();
  // The effect that is showing, or None.
  HeadEffect ShownHeadEffect() const { return _showingHeadEffect ? _headEffect : HeadEffect::None; }

  void SetBlushing();
  // The cheek fades in its own time.
  void StopBlushing(bool ignoreEyes);
  void PlayMusicNote(bool tinted, bool playTone);
  void PlayBigMusicNote(bool tinted, bool playTone);
  void SetShy(bool shy);
  void CloseMusicEyes();
  void OpenMusicEyes();

  void ToggleInverted(bool inverted) { _inverted = inverted; }
  void SetLightGraphic(bool light) { _lightGraphic = light; }
  void SetMutedTones(bool muted) { _mutedTones = muted; }

  bool PauseEffects = false;  // No head effect starts.
  bool ShyPaused = false;     // Shy eyes stay as they are.

private:
  void LateUpdate() override;
  SceneObject& GetTransformForHeadEffect(HeadEffect effect) const;
  const ShockLinesPositionInfo& GetPositionInfoForEffect(HeadEffect effect) const;
  void HideHeadEffects();
  void TakePose(bool alternate);
  void PlaceAtHead(SceneObject& holder, Vec3 offset, bool mirrored) const;
  void PlayNote(Animation& note, bool tinted, bool playTone);
  Routine AnimateHeadEffect(float interval);
  Routine Blush();

  Settings _settings;
  Parts _parts;
  HeadEffect _headEffect = HeadEffect::None;
  Routine _poseRoutine;
  Routine _blushRoutine;
  bool _showingHeadEffect = false;
  bool _mutedTones = false;
  bool _inverted = false;
  bool _lightGraphic = false;
};

}  // namespace perch
