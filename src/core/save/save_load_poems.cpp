/*
 * Picks the next poem for an age stage and records the ones that are written. A poem is tracked
 * twice: by name in the list of finished poems, and by index in the seen list of its stage.
 * SavePoemLine adds to both, and GetNextPoem reads both: the seen list decides what is left of the
 * round, the finished list which of those is preferred.
 */
#include <algorithm>

#include "core/bird_config.h"
#include "core/save/save_keys.h"
#include "core/save/save_load.h"
#include "core/save/store.h"
#include "core/util/list_extentions.h"
#include "engine/log.h"
#include "speech/dialogue_config.h"

namespace perch {
namespace {

// The list stored under seenKey holds indices into names, so reordering names changes what an
// existing save means.
struct StagePoems {
  const char* seenKey;
  std::vector<std::string> names;
};

// Stage 1 and any number outside 2 to 4 get the young poems.
StagePoems PoemsOf(int ageStage) {
  const auto stage = [](const char* seenKey, const auto& names) {
    return StagePoems{seenKey, {names.begin(), names.end()}};
  };
  switch (ageStage) {
    case 2: return stage(SaveKeys::SEEN_YOUNG_ADULT_POEMS, DialogueConfig::YOUNG_ADULT_POEMS);
    case 3: return stage(SaveKeys::SEEN_MIDDLE_AGED_POEMS, DialogueConfig::MIDDLE_AGE_POEMS);
    case 4: return stage(SaveKeys::SEEN_OLD_POEMS, DialogueConfig::OLD_POEMS);
    default: return stage(SaveKeys::SEEN_YOUNG_POEMS, DialogueConfig::YOUNG_POEMS);
  }
}

}  // namespace

void SaveLoad::SavePoemLine(const std::string& poemName, std::string_view line) {
  std::vector<std::string> finished = GetCompletedPoems();
  ListExtentions::AddOnce(finished, poemName);
  // This write, the seen list and the line are not saved one by one. The SaveInt at the end calls
  // Prefs::Save, so it has to stay last.
  PrefsCodec::SetStringArray(SaveKeys::FINISHED_POEMS, finished);
  SaveSeenPoem(poemName);
  Prefs::SetString(poemName + SaveKeys::POEM_LINE, line);
  store::SaveInt(poemName + SaveKeys::POEM_LANG, static_cast<int>(CurrentLanguage::Get()));
}

std::vector<std::string> SaveLoad::GetCompletedPoems() {
  return PrefsCodec::GetStringArray(SaveKeys::FINISHED_POEMS);
}

std::string SaveLoad::GetPoemLine(const std::string& poemName) {
  const std::string key = poemName + SaveKeys::POEM_LINE;
  if (!HasKey(key)) Log::Warning("Poem with name {} not found completed!!", poemName);
  return GetKey(key, TYPED_LONG_LENGTH);
}

Language SaveLoad::GetPoemLanguage(const std::string& poemName) {
  const std::string key = poemName + SaveKeys::POEM_LANG;
  if (!HasKey(key)) Log::Warning("Language for poem with name {} not found!!", poemName);
  // Japanese is passed as the highest valid member. A missing number, or one beyond it, gives the
  // current language.
  return store::GetEnum(key, Language::Japanese, CurrentLanguage::Get());
}

std::string SaveLoad::GetNextPoem(int ageStage) {
  const StagePoems poems = PoemsOf(ageStage);
  const int count = static_cast<int>(poems.names.size());
  const std::vector<int> seen = GetSeenPoems(ageStage);
  std::vector<std::string> unseen;
  for (int index = 0; index < count; ++index) {
    if (!ListExtentions::Contains(seen, index)) unseen.push_back(poems.names[index]);
  }
  ListExtentions::Shuffle(unseen);
  if (unseen.empty()) {
    // A new round opens with the poem that was finished last, unless it is one of the list's last
    // two.
    store::SaveInts(poems.seenKey, {});
    // Nothing is unseen only when seen holds every index, so seen.back() exists as long as the
    // stage has poems. With five poems, a last index of 0 to 2 is swapped to the front, while 3 or
    // 4 leaves the list as it stands.
    unseen = poems.names;
    std::swap(unseen[0], unseen[seen.back() < count - 2 ? seen.back() : 0]);
  }
  // A round can begin in the middle of a life. A poem that is already in this bird's book comes
  // last, since writing it again would replace the player's line.
  const std::vector<std::string> book = GetCompletedPoems();
  // The search keeps the order of unseen, so the shuffle or the swap above still decides among the
  // poems that are not in the book. When all are in it, the front one is repeated.
  const auto fresh = std::ranges::find_if(
      unseen, [&](const std::string& name) { return !ListExtentions::Contains(book, name); });
  return fresh != unseen.end() ? *fresh : unseen.front();
}

std::vector<std::string> SaveLoad::GetPoemArray(int ageStage) { return PoemsOf(ageStage).names; }

std::string SaveLoad::GetPoemsKeyForAge(int ageStage) { return PoemsOf(ageStage).seenKey; }

std::vector<int> SaveLoad::GetSeenPoems(int ageStage) {
  const StagePoems poems = PoemsOf(ageStage);
  return store::GetIndices(poems.seenKey, poems.names.size());
}

// A name that belongs to no stage changes nothing. The new list is written without Prefs::Save,
// which is left to the caller.
void SaveLoad::SaveSeenPoem(std::string_view poemName) {
  const std::optional<PoemPlace> place = FigureOutAgeStageFromPoem(poemName);
  if (!place) return;
  std::vector<int> seen = GetSeenPoems(place->AgeStage);
  ListExtentions::AddOnce(seen, place->Index);
  PrefsCodec::SetIntArray(GetPoemsKeyForAge(place->AgeStage), seen);
}

// Stages are searched from 1 upwards and the first match wins, so a name listed in two stages
// counts for the lower one.
std::optional<SaveLoad::PoemPlace> SaveLoad::FigureOutAgeStageFromPoem(std::string_view poemName) {
  for (int stage = 1; stage <= BirdConfig::AgeStages; ++stage) {
    const std::vector<std::string> names = GetPoemArray(stage);
    const auto found = std::ranges::find(names, poemName);
    if (found != names.end()) return PoemPlace{stage, static_cast<int>(found - names.begin())};
  }
  return std::nullopt;
}

}  // namespace perch
