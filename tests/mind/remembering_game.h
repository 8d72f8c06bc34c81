#pragma once

#include "mind/bird_memory.h"
#include "mind/memory_save_load.h"
#include "speech/localisable_dialogue.h"
#include "support/test_game.h"

namespace perch {

// A game that is never started, for the rules that need only the store and the clock.
struct RememberingGame : TestGame {
  explicit RememberingGame(int age, DateTime now = Options().now) : TestGame({.now = now}) {
    SetAge(age);
  }

  const BirdMemory& Memory() {
    _memory.Remember();
    _memory.VisitsEachDay = MemorySaveLoad::GetVisitsPerDay();
    return _memory;
  }

private:
  BirdMemory _memory;
};

// The phrase or the node that a key belongs to.
inline std::string SubjectOf(const std::string& key) { return key.substr(0, key.find('_')); }

}  // namespace perch
