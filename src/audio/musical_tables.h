#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

// The bird's own melodies are a random walk over the degrees of a mode, each of which lies on the
// white keys. The mode and the last note last for the run.
namespace perch::music {

struct Key {
  // A label, and then four octaves.
  static constexpr std::array<std::string_view, 29> C_MAJOR{
      "C Major", "C1", "D1", "E1", "F1", "G1", "A1", "B1", "C2", "D2", "E2", "F2", "G2", "A2", "B2",
      "C3",      "D3", "E3", "F3", "G3", "A3", "B3", "C4", "D4", "E4", "F4", "G4", "A4", "B4"};
};

struct Intervals {
  static constexpr std::array<std::string_view, 22> DATABASE{
      "one1", "two1", "thr1", "for1", "fiv1", "six1", "sev1", "one2", "two2", "thr2", "for2",
      "fiv2", "six2", "sev2", "one3", "two3", "thr3", "for3", "fiv3", "six3", "sev3", "one4"};

  // The note that a degree is in the current mode.
  static std::string_view Loadout(std::string_view degree);
  // Whether the notes of the degrees are those of the current mode.
  static bool Updated();
  // Maps the degrees onto the notes of the current mode, unless they are already.
  static void Populate();
};

struct ModeDef {
  std::string_view Name;
  // The entry of Key::C_MAJOR on which the mode begins.
  int MajorPos;
  // For each degree, those that may follow it, with spaces between; one listed twice is twice as
  // likely. The last row is where a walk starts.
  std::array<std::string_view, Intervals::DATABASE.size() + 1> Logic;
};

class Mode {
public:
  enum { RANDOM = -1, IONAN, DORIAN, LYDIAN, MIXOLYDIAN, AEOLIAN, COUNT };
  static const std::array<ModeDef, COUNT> DATABASE;

  static int Index();
  static const ModeDef& Current() { return DATABASE[Index()]; }
  // RANDOM picks any mode but the current one.
  static void Change(int modeIndex);
  // Takes up the mode at Index afresh.
  static void Init();
  static void Cycle(bool left) { Change((Index() + (left ? COUNT - 1 : 1)) % COUNT); }
};

struct NoteData {
  // The last note drawn; empty at first.
  static std::string_view LastRecorded();
  static void SetLastRecorded(std::string_view note);
};

struct Note {
  // Takes one step of the walk.
  static std::string_view GetNextNote();
  // The degrees that may follow the last note.
  static std::vector<std::string_view> GenerateNote();
  // The note of one of those degrees, picked at random.
  static std::string_view NoteAdjustments(std::span<const std::string_view> degrees);
  static int RandomSign();
};

}  // namespace perch::music
