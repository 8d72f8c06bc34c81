/*
 * Converts note names to semitone numbers, and the distance between two of them to a playback
 * ratio.
 */
#include "audio/pitch_table.h"

#include <cmath>

#include "audio/musical_tables.h"

namespace perch {
namespace {

int Semitones(std::string_view note) {
  // The letter's place in the string is its semitone: C is 0, E 4, F 5, B 11. So "E4" is 48 + 4 =
  // 52.
  return 12 * (note[1] - '0') + std::string_view("C D EF G A B").find(note[0]);
}

}  // namespace

float PitchBetween(std::string_view from, std::string_view to) {
  return std::exp2((Semitones(to) - Semitones(from)) / 12.0f);
}

PitchTable PitchesAround(std::string_view loopNote) {
  PitchTable table;
  // Skips entry 0, which is a label and not a note.
  for (const std::string_view note : std::span(music::Key::C_MAJOR).subspan(1)) {
    table.emplace(note, PitchBetween(loopNote, note));
  }
  return table;
}

}  // namespace perch
