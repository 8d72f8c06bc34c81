/*
 * Keeps fruit in the preference store: a date for each branch, and a list of text records with the
 * type and position of each planted fruit. GetFruitInfo writes a record and ExtractFruitInfo reads
 * it back, so the two must change together. Planting appends to the list, while eating reads it
 * whole and writes it again.
 */
#include "core/save/save_keys.h"
#include "core/save/save_load.h"
#include "core/save/store.h"
#include "core/util/parse_utils.h"
#include "core/util/text_utils.h"
#include "engine/log.h"

namespace perch {

std::string SaveLoad::GetFruitDateKey(int branch) {
  return SaveKeys::LAST_FRUIT_TIME + std::to_string(branch);
}

bool SaveLoad::HasFruitPickedTime(int branch) { return HasKey(GetFruitDateKey(branch)); }

// A branch with no readable date gives a default DateTime, so ask HasFruitPickedTime first to tell
// the two apart.
DateTime SaveLoad::GetLastFruitPickedTime(int branch) {
  return PrefsCodec::GetDateTime(GetFruitDateKey(branch)).value_or(DateTime());
}

void SaveLoad::SetFruitPickedTime(int branch, const DateTime& time) {
  store::SaveDateTime(GetFruitDateKey(branch), time);
}

void SaveLoad::SetFruitGrown(int type, int position) {
  store::Append(SaveKeys::CURRENT_FRUITS, GetFruitInfo(type, position));
}

// Drops every fruit at the position. Malformed records go too, since GetPlantedFruits skips them
// and the list is rewritten from its result.
void SaveLoad::FruitEaten(int position) {
  std::vector<std::string> left;
  for (const FruitInfo& fruit : GetPlantedFruits()) {
    if (fruit.Position != position) left.push_back(GetFruitInfo(fruit.Type, fruit.Position));
  }
  store::SaveStrings(SaveKeys::CURRENT_FRUITS, left);
}

std::vector<FruitInfo> SaveLoad::GetPlantedFruits() {
  std::vector<FruitInfo> fruits;
  for (const std::string& record : PrefsCodec::GetStringArray(SaveKeys::CURRENT_FRUITS)) {
    if (const auto fruit = ExtractFruitInfo(record)) {
      fruits.push_back(*fruit);
    } else {
      Log::Warning("Skipping the malformed fruit record \"{}\"", record);
    }
  }
  return fruits;
}

std::string SaveLoad::GetFruitInfo(int type, int position) {
  return fmt::format("{},{}", type, position);
}

std::optional<FruitInfo> SaveLoad::ExtractFruitInfo(std::string_view text) {
  const std::vector<std::string> fields = TextUtils::Split(text, ',');
  // Fields after the second are ignored: "3,7,9" reads as type 3 at position 7.
  if (fields.size() < 2) return std::nullopt;
  const auto type = ParseUtils::ParseIntCultureInvariant(fields[0]);
  const auto position = ParseUtils::ParseIntCultureInvariant(fields[1]);
  if (!type || !position) return std::nullopt;
  return FruitInfo{*type, *position};
}

}  // namespace perch
