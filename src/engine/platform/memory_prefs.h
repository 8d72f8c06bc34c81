#pragma once

#include <stdexcept>

#include "engine/platform/prefs.h"

namespace perch {

// Preferences that are saved to memory. Hand the same one to a second game, and that game finds
// what a restart would.
class MemoryPrefs : public PrefsBackend {
public:
  PrefValues Saved;
  int Commits = 0;
  bool Full = false;

  PrefValues Load() override { return Saved; }

  void Commit(const PrefChanges& changes) override {
    if (Full) throw std::runtime_error("the store is full");
    for (const auto& [key, value] : changes) {
      if (value) {
        Saved[key] = *value;
      } else {
        Saved.erase(key);
      }
    }
    ++Commits;
  }
};

}  // namespace perch
