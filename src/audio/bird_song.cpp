/*
 * Sings by moving mixer levels and pitch under two loops that Awake starts and that play on in
 * silence between notes. StartSinging sets the mode and the face, then SingMelody alternates notes
 * and rests until the flag falls or StopSinging ends the routines. For each note DrawNote gives a
 * name, MovePitch looks up its pitch, and BirdSongState passes it to the mixer. Those levels stay
 * where they were last set, so whatever ends the singing has to call StopSound.
 */
#include "audio/bird_song.h"

#include <utility>

#include "audio/bird_song_state.h"
#include "audio/game_mixer.h"
#include "audio/musical_tables.h"
#include "body/bird_halo.h"
#include "body/bird_talking.h"
#include "body/character_blink.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "speech/speech_effects.h"

namespace perch {
namespace {

constexpr float BREATH = 0.05f;
constexpr float SNAP = 0.01f;
constexpr int NOTES_TO_A_REST = 15;
constexpr int DRAWS_IN_A_MODE = 101;
constexpr int MODES_TO_TRY = 32;

}  // namespace

using music::Mode;

void BirdSong::Awake() {
  BirdSongState::Create();
  AddLoop(Object(), Bus::SongClean, "song/clean").Play();
  AddLoop(Object(), Bus::SongVibrato, "song/vibrato").Play();
}

// The signs at the bird's head are built with its speech, after the body.
void BirdSong::Start() { _speechEffects = Find<SpeechEffects>(); }

// Without beginRoutine no melody runs, and each note has to be asked for with AdvanceSongNote.
void BirdSong::StartSinging(bool beginRoutine, bool showHalo, bool forceMode, bool poetry) {
  Mode::Change(forceMode ? Mode::MIXOLYDIAN : Mode::RANDOM);
  CloseEyes();
  if (showHalo && _settings.halo) _settings.halo->Toggle(true, false);
  if (beginRoutine) {
    MusicNoteEffect();
    // One throat sings one melody, however often it is asked to begin.
    _melody.Stop();
    _melody = SingMelody(poetry);
  }
  // In time for the melody, which first reads this flag after its opening breath.
  _singing = true;
}

void BirdSong::StopSinging(bool fast) {
  const bool wasSinging = std::exchange(_singing, false);
  if (_settings.halo) _settings.halo->Toggle(false, fast);
  for (const auto& blink : _settings.blinks) {
    if (blink) blink->OpenEyes(true);
  }
  // This can end the melody in the middle of a wait, before it reaches its own StopSound, so the
  // voice is silenced here.
  StopAllRoutines();
  StopSound();
  if (wasSinging) CloseBeak(SNAP);
}

// A note sounds on while the beak snaps shut, and glides into the next. Only a rest is silent.
Routine BirdSong::SingMelody(bool poetry) {
  co_await Seconds(BREATH);
  while (_singing) {
    // Draws of 1 to 14 sing and 15 rests.
    if (Random::Range(1, NOTES_TO_A_REST + 1) < NOTES_TO_A_REST) {
      OpenBeak();
      MakeNewSound(poetry);
    } else {
      StopSound();
    }
    // Repeated values in the list weight the draw: 0.45 fills three of its eight places. With the
    // breath after it, such a note takes 0.5 seconds.
    co_await Seconds(Random::Pick(_settings.noteIntervals));
    CloseBeak(SNAP);
    co_await Seconds(BREATH);
  }
  StopSound();
}

Routine BirdSong::AdvanceSongNote() {
  CloseBeak(SNAP);
  co_await Seconds(BREATH);
  OpenBeak();
  MakeNewSound(false);
}

void BirdSong::Test(std::string_view note, bool poetry) {
  _singing = false;
  StopAllRoutines();
  MovePitch(note, poetry, 0.2f, false);
  music::NoteData::SetLastRecorded(note);
}

// A draw of 0.75 still gives a vibrato share of 0.5, and any smaller draw gives more.
void BirdSong::MakeNewSound(bool poetry) {
  const std::string_view note = DrawNote();
  if (note.empty()) return StopSound();
  // The root favours vibrato.
  BirdSongState::UpdateVibrato(std::sqrt(1 - Random::Value()), _settings.volumeRange, false, false);
  MovePitch(note, poetry, Random::Range(_settings.shiftSpeedRange.x, _settings.shiftSpeedRange.y),
            false);
  MusicNoteEffectIfDue();
}

// The walk goes on through skipped notes, and into other modes. Empty if it finds nothing to sing.
std::string_view BirdSong::DrawNote() const {
  // Stops after 32 modes of 101 draws, 3232 in all, so a skip list that covers every note cannot
  // hang the game.
  for (int tried = 0; tried < MODES_TO_TRY; ++tried) {
    for (int draw = 0; draw < DRAWS_IN_A_MODE; ++draw) {
      const std::string_view note = music::Note::GetNextNote();
      if (!_settings.toSkip.contains(note)) return note;
    }
    Mode::Change(Mode::RANDOM);
  }
  return {};
}

void BirdSong::MovePitch(std::string_view note, bool poetry, float seconds, bool instant) {
  const PitchTable& pitches = poetry ? _settings.poetryPitches : _settings.pitches;
  const auto pitch = pitches.find(note);
  // The voice keeps the pitch it had.
  if (pitch == pitches.end()) return Log::Warning("Did not have key {} in the database!!", note);
  BirdSongState::PlaySound(pitch->second, seconds, instant);
}

void BirdSong::StopSound() {
  // A fade still running would write the vibrato level again on its next frame.
  _fadeRoutine.Stop();
  GameMixer::Current().SetFloat("BirdCleanVolume", SILENCE);
  GameMixer::Current().SetFloat("BirdVibratoVolume", SILENCE);
}

void BirdSong::MusicNoteEffect() {
  if (_speechEffects && Random::Chance(0.6f)) {
    _speechEffects->PlayMusicNote(true, false);
  } else if (_speechEffects) {
    _speechEffects->PlayBigMusicNote(true, false);
  }
  _nextNoteEffectAt = Time::Precise() + Random::Range(MIN_NOTE_TIME, MAX_NOTE_TIME);
}

// Checked only as a note is sung: after an effect at 10 seconds and a draw of 1.5, the first note
// from 11.5 on shows the next.
void BirdSong::MusicNoteEffectIfDue() {
  if (Time::Precise() >= _nextNoteEffectAt) MusicNoteEffect();
}

void BirdSong::OpenBeak() {
  if (_settings.birdTalking) _settings.birdTalking->OpenBeak(0.3f, true);
}

void BirdSong::CloseBeak(float seconds) {
  if (_settings.birdTalking) _settings.birdTalking->CloseBeak(seconds);
}

void BirdSong::CloseEyes() {
  for (const auto& blink : _settings.blinks) {
    if (blink) blink->CloseEyes();
  }
}

}  // namespace perch
