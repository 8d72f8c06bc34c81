#pragma once

#include <map>
#include <string>
#include <string_view>

namespace perch {

// For each note's name, the mixer pitch that turns a loop into it.
using PitchTable = std::map<std::string, float, std::less<>>;

// The pitch that turns one white key into another: "C5" to "C6" is 2.
float PitchBetween(std::string_view from, std::string_view to);

// The white keys from "C1" to "B4", for a loop that is to count as the given one.
PitchTable PitchesAround(std::string_view loopNote);

}  // namespace perch
