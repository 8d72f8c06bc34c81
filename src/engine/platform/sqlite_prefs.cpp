#include "engine/platform/sqlite_prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "engine/platform/sqlite_database.h"

namespace perch {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

bool HasContent(const fs::path& file) {
  std::error_code missing;
  return fs::file_size(file, missing) > 0 && !missing;
}

bool Exists(const fs::path& file) {
  std::error_code missing;
  return fs::exists(fs::symlink_status(file, missing));
}

// The database and its journal are plain files of the game's, or not there yet. Anything else, a
// pipe above all, would hang the start or lead its writes elsewhere.
bool Plain(const fs::path& database) {
  return std::ranges::all_of(std::array{"", "-wal", "-shm"}, [&](const char* part) {
    std::error_code missing;
    const fs::file_status status = fs::symlink_status(WithSuffix(database, part), missing);
    return !fs::exists(status) || fs::is_regular_file(status);
  });
}

// Renames a database with its journal, never over an earlier one, and gives the new name.
fs::path SetAside(const fs::path& database) {
  fs::path aside;
  for (int number = 1; aside.empty() || Exists(aside); ++number) {
    aside = WithSuffix(database, fmt::format(".damaged-{}", number));
  }
  for (const char* part : {"-wal", "-shm", ""}) {
    const fs::path file = WithSuffix(database, part);
    if (Exists(file)) fs::rename(file, WithSuffix(aside, part));
  }
  return aside;
}

}  // namespace

SqlitePrefs::SqlitePrefs(const fs::path& folder)
    : _store(folder / STORE_NAME), _backup(folder / BACKUP_NAME), _lock(folder) {
  // A store that is empty or gone beside a backup was lost, and must not pass for a new game.
  const bool lost = !HasContent(_store) && fs::exists(_backup);
  if (lost || !Plain(_store) || !OpenIfSound()) {
    Recover();
  } else {
    RefreshBackup();
  }
}

SqlitePrefs::~SqlitePrefs() = default;

bool SqlitePrefs::OpenIfSound() {
  try {
    auto database = std::make_unique<SqliteDatabase>(_store);
    // With one connection there is no need for a shared-memory file, which a full disk would
    // refuse.
    database->Run("PRAGMA locking_mode = EXCLUSIVE");
    if (database->Run("PRAGMA integrity_check") != SqliteDatabase::Rows{{"ok"}}) return false;
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = FULL");
    database->Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    database->Run("SELECT key, value FROM prefs LIMIT 1");
    database->FoldJournalOnClose();
    _database = std::move(database);
    return true;
  } catch (const SqliteError& error) {
    if (error.Damaged) return false;
    throw std::runtime_error(fmt::format("Cannot open {}: {}", _store.string(), error.what()));
  }
}

void SqlitePrefs::Recover() {
  const bool present = Exists(_store);
  const fs::path aside = SetAside(_store);
  const std::string what =
      present ? fmt::format("The saved game was damaged, and is kept as {}.", aside.string())
              : "The saved game was missing.";
  if (const auto backup = Files::Read(_backup)) {
    Files::WriteSafely(_store, *backup);
    if (OpenIfSound()) {
      Log::Notice("{} The backup from the last start has taken its place.", what);
      return;
    }
    SetAside(_store);
  }
  if (!OpenIfSound()) throw std::runtime_error("Cannot create " + _store.string());
  Log::Notice("{} There is no sound backup, so the game starts afresh.", what);
}

void SqlitePrefs::RefreshBackup() {
  try {
    const std::string image = _database->Image();
    if (Files::Read(_backup) != image) Files::WriteSafely(_backup, image);
  } catch (const std::runtime_error& error) {
    Log::Error("Could not back up the saved game: {}", error.what());
  }
}

PrefValues SqlitePrefs::Load() {
  PrefValues values;
  for (auto& row : _database->Run("SELECT CAST(key AS TEXT), value FROM prefs")) {
    values.emplace(std::get<std::string>(row[0]), std::move(row[1]));
  }
  return values;
}

void SqlitePrefs::Commit(const PrefChanges& changes) {
  _database->Run("BEGIN IMMEDIATE");
  try {
    for (const auto& [key, value] : changes) {
      if (value) {
        _database->Run("INSERT OR REPLACE INTO prefs VALUES (?, ?)", {key, *value});
      } else {
        _database->Run("DELETE FROM prefs WHERE key = ?", {key});
      }
    }
    _database->Run("COMMIT");
  } catch (const SqliteError&) {
    _database->RollBack();
    throw;
  }
}

}  // namespace perch
