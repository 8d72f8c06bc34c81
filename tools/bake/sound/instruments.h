#pragma once

#include <string_view>

#include "bake/sound/signal.h"

namespace perch::bake {

bool IsInstrument(std::string_view name);

// One dry note, held for `seconds` and then let go. Every note is brought to its exact pitch and to
// the same loudness, so `force` (a MIDI velocity) changes only its colour.
Samples PlayNote(std::string_view instrument, int key, int force, float seconds);

}  // namespace perch::bake
