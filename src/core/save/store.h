#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/prefs_codec.h"
#include "engine/platform/prefs.h"

// What the save facades have in common. Everything here that writes also saves at once.
namespace perch::store {

void SaveBool(std::string_view key, bool value);
void SaveInt(std::string_view key, int value);
void SaveString(std::string_view key, std::string_view value);
void SaveInts(std::string_view key, const std::vector<int>& values);
void SaveStrings(std::string_view key, const std::vector<std::string>& values);
void SaveDateTime(std::string_view key, const DateTime& value);
void Increment(std::string_view key);
void Append(std::string_view key, int value);
void Append(std::string_view key, const std::string& value);

// The values of the days in a stored list of days, without the days that have none.
std::map<int, int> GetPerDay(std::string_view daysKey, std::string (*dayKey)(int));

// A stored list of positions among that many things. Any that are out of range are logged and
// skipped.
std::vector<int> GetIndices(std::string_view key, size_t count);

// A number that is not one of the members up to `last` reads as the fallback.
template <class Enum>
Enum GetEnum(std::string_view key, Enum last, Enum fallback) {
  const int number = Prefs::GetInt(key, -1);
  return number >= 0 && number <= static_cast<int>(last) ? static_cast<Enum>(number) : fallback;
}

}  // namespace perch::store
