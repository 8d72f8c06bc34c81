#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/async/event.h"

namespace perch {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
// The keys written since the last save. A key without a value was deleted.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

// Where saved preferences are kept.
class PrefsBackend {
public:
  virtual ~PrefsBackend() = default;

  virtual PrefValues Load() = 0;
  // Keeps all of the changes, or none of them and throws std::runtime_error.
  virtual void Commit(const PrefChanges& changes) = 0;
};

// The key-value store of ints, floats and texts. Writes are held in memory until Save, which keeps
// them all or none. A key that is missing, or holds another kind of value, reads as the fallback.
// A game that installs no backend gets a MemoryPrefs.
class Prefs {
public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // A failure is logged, and the writes stay in memory for the next save to try again.
  static bool Save();
  // Raised after each save that has kept some writes.
  static Event<>& EventSaved();
  // Raised with false when saving begins to fail, and with true when a save works again after
  // that. A save that fails as the last one did raises nothing.
  static Event<bool>& EventSavingWorks();
  // False from a save that failed until one that works.
  static bool SavingWorks();

  // While one of these lives, saves are put off; they happen as one when it goes.
  class OneSave {
  public:
    OneSave();
    ~OneSave();
    OneSave(const OneSave&) = delete;
    OneSave& operator=(const OneSave&) = delete;
  };

  static const PrefValues& All();
  // Drops whatever is held and reads the backend's values.
  static void Use(std::shared_ptr<PrefsBackend> backend);
};

}  // namespace perch
