/*
 * Pairs writes to the preference store with Prefs::Save, and checks numbers as they are read back.
 * Increment and both forms of Append read the old value, change it and write it through the Save
 * functions. GetInRange is the base of the checked single numbers: it gives nothing for a bad one,
 * and its callers choose what that means.
 */
#include "core/save/store.h"

#include "engine/log.h"

namespace perch::store {

void SaveBool(std::string_view key, bool value) {
  PrefsCodec::SetBool(key, value);
  Prefs::Save();
}

void SaveInt(std::string_view key, int value) {
  Prefs::SetInt(key, value);
  Prefs::Save();
}

void SaveString(std::string_view key, std::string_view value) {
  Prefs::SetString(key, value);
  Prefs::Save();
}

void SaveInts(std::string_view key, const std::vector<int>& values) {
  PrefsCodec::SetIntArray(key, values);
  Prefs::Save();
}

void SaveStrings(std::string_view key, const std::vector<std::string>& values) {
  PrefsCodec::SetStringArray(key, values);
  Prefs::Save();
}

void SaveDateTime(std::string_view key, const DateTime& value) {
  PrefsCodec::SetDateTime(key, value);
  Prefs::Save();
}

// A missing or invalid count starts again from 0, so 1 is written. GetCount returns at most
// LARGEST_COUNT, so the addition cannot overflow.
void Increment(std::string_view key) { SaveInt(key, GetCount(key) + 1); }

void Append(std::string_view key, int value) {
  std::vector<int> values = PrefsCodec::GetIntArray(key);
  values.push_back(value);
  SaveInts(key, values);
}

void Append(std::string_view key, const std::string& value) {
  std::vector<std::string> values = PrefsCodec::GetStringArray(key);
  values.push_back(value);
  SaveStrings(key, values);
}

// The result is ordered by day, and a day that is listed twice appears once.
std::map<int, int> GetPerDay(std::string_view daysKey, std::string (*dayKey)(int)) {
  std::map<int, int> values;
  for (int day : PrefsCodec::GetIntArray(daysKey)) {
    const std::string key = dayKey(day);
    if (const std::optional<int> value = GetInRange(key, 0, LARGEST_COUNT)) values[day] = *value;
  }
  return values;
}

std::optional<int> GetInRange(std::string_view key, int lowest, int highest) {
  const PrefValues& values = Prefs::All();
  const auto found = values.find(key);
  // A missing key and a value of another type both end as a null pointer. Both ends of the range
  // are allowed.
  const int* number = found == values.end() ? nullptr : std::get_if<int>(&found->second);
  if (!number || *number < lowest || *number > highest) return std::nullopt;
  return *number;
}

int GetCount(std::string_view key) { return GetInRange(key, 0, LARGEST_COUNT).value_or(0); }

std::vector<int> GetIndices(std::string_view key, size_t count) {
  std::vector<int> indices = PrefsCodec::GetIntArray(key);
  // A negative index becomes a huge size_t, so one comparison catches both ends: with a count of
  // 5, only 0 to 4 stay.
  const auto outside = [count](int index) { return static_cast<size_t>(index) >= count; };
  if (std::erase_if(indices, outside) > 0) Log::Warning("Skipping indices out of range in {}", key);
  return indices;
}

}  // namespace perch::store
