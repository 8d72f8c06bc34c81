/*
 * Builds the marks and music notes that SpeechEffects shows around a bird's head. The marks are
 * plain sprites that start inactive, and the notes are objects of zero size, each with a clip that
 * makes it pop up, rise and vanish. All of them hang from one root under the given parent, and
 * SpeechEffects receives them together with the head, eyes and blush it works with.
 */
#include "scenes/bird/face_effects.h"

#include "audio/speech_audio.h"
#include "body/character_blink.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "speech/speech_effects.h"

namespace perch {
namespace {

// A note pops out over the beak, sways as it rises, and shrinks away.
Animation& AddNote(SceneObject& holder, std::string_view sprite, const MaterialPtr& material,
                   int sortingOrder, float length, float rise) {
  using Channel = AnimationClip::Channel;
  SceneObject& note = holder.AddChild("Note").SetLocalScale(0);
  note.Add<SpriteRenderer>(sprite, material, sortingOrder);
  // Key times are written as fractions of the note's length and stretched here to seconds: with a
  // length of 1.1, the key at 0.14 falls at 0.154.
  const auto track = [&](Channel channel, Curve curve) {
    for (Keyframe& key : curve.Keys) key.Time *= length;
    return AnimationClip::Track{note, channel, std::move(curve)};
  };
  // Only key times are stretched, so the slope in the height track has to be given per second
  // already. At 2 * rise / length the note sets off at twice its average speed and slows as it
  // climbs.
  return note.Add<Animation>(AnimationClip{
      .Length = length,
      .Tracks = {track(Channel::Scale, {{0, 0}, {0.14f, 1.15f}, {0.26f, 1}, {0.8f, 1}, {1, 0}}),
                 track(Channel::PositionY, {{0, 0, 0, 2 * rise / length}, {1, rise}}),
                 track(Channel::PositionX, {{0, 0}, {0.3f, 0.04f}, {0.65f, -0.03f}, {1, 0.03f}}),
                 track(Channel::RotationZ, {{0, 14}, {0.3f, -12}, {0.65f, 10}, {1, -8}})}});
}

// The rays are drawn around the middle of the head, and lean towards its front or its back.
ShockLinesPositionInfo ShockLayout(float lean) {
  // The two rotations lie 5 degrees either side of the lean: -42 gives -37 and -47.
  return {.ShockLinesOffset = {0.04f, 0.16f, 0},
          .ShockLinesRotation = {0, 0, lean + 5},
          .ShockLinesAltRotation = {0, 0, lean - 5},
          .ShockLinesAltPosition = {0.015f, 0.02f, 0}};
}

}  // namespace

SpeechEffects& AddFaceEffects(SceneObject& parent, SceneObject& head, CharacterBlink& eyes,
                              SpriteRenderer& blush, int sortingOrder) {
  SceneObject& root = parent.AddChild("SpeechEffects");
  SceneObject& marks = root.AddChild("HeadEffects");
  const auto addMark = [&](const char* sprite) -> SceneObject& {
    SceneObject& mark = marks.AddChild(sprite).SetActive(false);
    mark.Add<SpriteRenderer>(sprite, nullptr, sortingOrder);
    return mark;
  };
  SceneObject& notes = root.AddChild("MusicNotes");
  // Both notes share this material and no other drawing here uses it, so a tint set on it colours
  // the two notes and leaves the marks as they are.
  const MaterialPtr noteMaterial = Material::Create("Sprite");

  return root.Add<SpeechEffects>(
      {.defaultPositionInfo = ShockLayout(-42),
       .reversePositionInfo = ShockLayout(-30),
       .exclamationPositionInfo = {.ShockLinesOffset = {0.36f, 0.46f, 0},
                                   .ShockLinesRotation = {0, 0, -8},
                                   .ShockLinesAltRotation = {0, 0, -20},
                                   .ShockLinesAltPosition = {0.01f, 0.03f, 0}},
       .timeBetweenShocks = 0.3f,
       .musicNoteOffset = {0.56f, 0.26f, 0},
       .reverseMusicNoteOffset = {0.6f, 0.34f, 0},
       .singingNoteTint = Rgb(0xffe0b0)},
      SpeechEffects::Parts{
          .headJoint = head,
          .blinking = eyes,
          .blushyCheek = blush,
          .shockLines = addMark("face/shock"),
          .shockLinesColour = addMark("face/shock-colour"),
          .shockLinesLight = addMark("face/shock-light"),
          .exclamation = addMark("face/exclamation"),
          .musicNote = AddNote(notes, "face/note", noteMaterial, sortingOrder, 1.1f, 0.3f),
          .bigMusicNote = AddNote(notes, "face/notes", noteMaterial, sortingOrder, 1.4f, 0.36f),
          .musicNoteMaterial = noteMaterial,
          .audio = root.Add<SpeechAudio>()});
}

}  // namespace perch
