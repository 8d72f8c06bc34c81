/*
 * Generates a melody one note at a time. Each step finds which degree of the current mode the last
 * note is, reads the row of degrees that may follow it, picks one at random and turns it back into
 * a note name. The mode, the degree-to-note table and the last note sit in one state object of the
 * running app, so all callers advance the same walk.
 */
#include "audio/musical_tables.h"

#include <algorithm>
#include <string>

#include "engine/app.h"
#include "engine/math/random.h"

namespace perch::music {
namespace {

struct Walk {
  int ModeIndex = Mode::IONAN;
  bool Updated = false;
  std::array<std::string_view, Intervals::DATABASE.size()> Loadout;
  // An owned copy, so a view from LastRecorded lasts only until the next note is set.
  std::string LastNote;
};

Walk& State() { return App::Current().Get<Walk>(); }

}  // namespace

std::string_view Intervals::Loadout(std::string_view degree) {
  Populate();
  return State().Loadout.at(std::ranges::find(DATABASE, degree) - DATABASE.begin());
}

bool Intervals::Updated() { return State().Updated; }

void Intervals::Populate() {
  Walk& walk = State();
  if (walk.Updated) return;
  // With MajorPos 2, "one1" becomes D1 and "one2" D2. The 22 degrees must fit in the 29 entries,
  // so MajorPos can be at most 7; beyond that, at() throws.
  const int first = Mode::Current().MajorPos;
  for (size_t degree = 0; degree < DATABASE.size(); ++degree)
    walk.Loadout[degree] = Key::C_MAJOR.at(first + degree);
  walk.Updated = true;
}

int Mode::Index() { return State().ModeIndex; }

void Mode::Change(int modeIndex) {
  // A random change adds an offset of 1 to 4, which cannot land on the current mode: from AEOLIAN
  // (4), an offset of 2 gives 6 % 5 = 1, DORIAN.
  State().ModeIndex =
      modeIndex == RANDOM ? (Index() + Random::Range(1, int{COUNT})) % COUNT : modeIndex;
  Init();
}

void Mode::Init() {
  // Without this, Populate would return early and keep the old mode's notes.
  State().Updated = false;
  Intervals::Populate();
}

std::string_view NoteData::LastRecorded() { return State().LastNote; }

void NoteData::SetLastRecorded(std::string_view note) { State().LastNote = note; }

std::string_view Note::GetNextNote() {
  const std::string_view note = NoteAdjustments(GenerateNote());
  NoteData::SetLastRecorded(note);
  return note;
}

std::vector<std::string_view> Note::GenerateNote() {
  // A note that is none of the mode's degrees runs off their end, and so finds the start row.
  const auto& all = Intervals::DATABASE;
  // Compares by note, not by degree, so after a change of mode the last note is placed by its
  // degree in the new one.
  const auto last = std::ranges::find(all, NoteData::LastRecorded(), Intervals::Loadout);
  const std::string_view row = Mode::Current().Logic[last - all.begin()];

  constexpr size_t NAME_LENGTH = Intervals::DATABASE[0].size();
  std::vector<std::string_view> degrees;
  // Names are four characters and a space apart, so they start at 0, 5, 10 and so on.
  for (size_t at = 0; at < row.size(); at += NAME_LENGTH + 1)
    degrees.push_back(row.substr(at, NAME_LENGTH));
  return degrees;
}

std::string_view Note::NoteAdjustments(std::span<const std::string_view> degrees) {
  return Intervals::Loadout(Random::Pick(degrees));
}

int Note::RandomSign() { return Random::Chance(0.5f) ? 1 : -1; }

}  // namespace perch::music
