/*
 * Builds clip names for the pond's toys from a life stage and a position, and loads them by those
 * names. Water and lotus notes come as overlapping runs of five along one shared scale, made by
 * Groups. The waterfall's pitches are walked off the same scale, as ratios to C5.
 */
#include "audio/pond_notes.h"

#include "audio/game_mixer.h"
#include "audio/pitch_table.h"

namespace perch::pond_notes {
namespace {

// Five notes to the octave, in rising order; Groups and WaterfallSteps step through it by
// position, so the order matters.
constexpr std::array SCALE{"G3", "A3", "C4", "D4", "E4", "G4", "A4", "C5",
                           "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6"};
constexpr int NOTES_IN_GROUP = 5;
constexpr int PADS = 5;

auto Find(std::string_view note) { return std::ranges::find(SCALE, note); }

// Each group begins one step of the scale above the one before.
GroupNames Groups(std::string_view name, std::string_view lowest, int count) {
  GroupNames groups(count);
  for (int group = 0; group < count; ++group) {
    for (int i = 0; i < NOTES_IN_GROUP; ++i) {
      // For water, from C4, group 0 is C4 D4 E4 G4 A4 and group 1 is D4 E4 G4 A4 C5. The scale
      // must hold count + 3 entries above the lowest note; five lotus groups from C5 end exactly
      // on G6, the last.
      groups[group].push_back(fmt::format("pond/{}_{}", name, Find(lowest)[group + i]));
    }
  }
  return groups;
}

std::vector<AudioClips> Load(const GroupNames& groups) {
  std::vector<AudioClips> clips;
  for (const auto& group : groups) clips.push_back(LoadSounds(group));
  return clips;
}

}  // namespace

const AudioClip* PadLoop(int age, int pad) { return Sound(PadLoopName(age, pad)); }

std::string PadLoopName(int age, int pad) {
  // Pads count from 0 but clip names from 1: pad 4 gives a name ending in 5.
  return fmt::format("pad/{}_{}", StageOfLife(age), pad >= 0 && pad < PADS ? pad + 1 : 1);
}

GroupNames WaterNames() { return Groups("water", "C4", 9); }

std::vector<AudioClips> Water() { return Load(WaterNames()); }

GroupNames LotusNames(int age) {
  // Indexed by stage less one, so stage 1 starts on C5 and stage 3 on G3.
  constexpr std::array LOWEST{"C5", "G4", "G3", "C4"};
  return Groups(fmt::format("lotus_{}", StageOfLife(age)), LOWEST[StageOfLife(age) - 1], 5);
}

std::vector<AudioClips> Lotus(int age) { return Load(LotusNames(age)); }

std::vector<std::string> EndGameNames() { return SoundNames("pond/dead"); }

AudioClips EndGame() { return Sounds("pond/dead"); }

const AudioClip* WaterfallClean(int age) {
  return Sound(fmt::format("waterfall/clean_{}", StageOfLife(age)));
}

const AudioClip* WaterfallVibrato(int age) {
  return Sound(fmt::format("waterfall/vibrato_{}", StageOfLife(age)));
}

std::vector<float> WaterfallSteps() {
  std::vector<float> steps;
  // Nine steps, both ends included: E4 is 8 semitones below C5, about 0.63, and C6 is an octave
  // above it, 2.
  for (auto note = Find("E4"); note <= Find("C6"); ++note)
    steps.push_back(PitchBetween("C5", *note));
  return steps;
}

}  // namespace perch::pond_notes
