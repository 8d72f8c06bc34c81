#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

namespace perch {

class SqliteDatabase;

// Preferences in an SQLite file in the save folder. A store that opens sound is copied to a backup;
// a damaged one, or one that is not the game's, is set aside under a new name, and the backup takes
// its place.
class SqlitePrefs : public PrefsBackend {
public:
  static constexpr const char* STORE_NAME = "prefs.db";
  static constexpr const char* BACKUP_NAME = "prefs.backup.db";
  // The longest key and value that are loaded, in characters or bytes.
  static constexpr int MOST_IN_A_KEY = 1 << 10;
  static constexpr int MOST_IN_A_VALUE = 1 << 20;

  // Throws std::runtime_error, with a message for the player, when the folder cannot be written,
  // another game is using it or its path is too long for SQLite.
  explicit SqlitePrefs(const std::filesystem::path& folder);
  ~SqlitePrefs() override;

  PrefValues Load() override;
  void Commit(const PrefChanges& changes) override;

private:
  bool OpenIfSound();
  void Recover();
  void RefreshBackup();

  std::filesystem::path _store;
  std::filesystem::path _backup;
  FolderLock _lock;
  std::unique_ptr<SqliteDatabase> _database;
  bool _holdsALife = false;
};

}  // namespace perch
