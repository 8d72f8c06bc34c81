#pragma once

#include <map>
#include <optional>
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

// No age, day of a life or count that the game keeps comes anywhere near this.
constexpr int LARGEST_COUNT = 1'000'000;

// A stored number, or nothing when there is none or it lies outside the range that the game itself
// stores. A tampered store may hold anything, and what is done with the number must not overflow.
std::optional<int> GetInRange(std::string_view key, int lowest, int highest);
// An age, a day of the bird's life or a count, which reads as 0 when it is out of range.
int GetCount(std::string_view key);

// A number that is not one of the members up to `last` reads as the fallback.
template <class Enum>
Enum GetEnum(std::string_view key, Enum last, Enum fallback) {
  const std::optional<int> number = GetInRange(key, 0, static_cast<int>(last));
  return number ? static_cast<Enum>(*number) : fallback;
}

}  // namespace perch::store
