#include "engine/platform/sqlite_prefs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "engine/log.h"
#include "engine/platform/sqlite_database.h"

namespace perch {
namespace {

namespace fs = std::filesystem;

// Every file that SQLite may open for a database: the database itself, its rollback journal, and
// its write-ahead log with the log's index.
constexpr std::array<const char*, 4> PARTS = {"", "-journal", "-wal", "-shm"};
constexpr const char* DRAFT = ".part";
constexpr const char* SCHEMA = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

bool HasContent(const fs::path& file) {
  std::error_code missing;
  return fs::file_size(file, missing) > 0 && !missing;
}

bool Exists(const fs::path& file) {
  std::error_code missing;
  return fs::exists(fs::symlink_status(file, missing));
}

bool PlainOrMissing(const fs::path& file) {
  std::error_code missing;
  const fs::file_status status = fs::symlink_status(file, missing);
  return !fs::exists(status) || fs::is_regular_file(status);
}

// The database and every file beside it that SQLite may open are plain files, or not there yet.
// Anything else, a pipe above all, would hang the start or lead its writes elsewhere.
bool Plain(const fs::path& database) {
  return std::ranges::all_of(
      PARTS, [&](const char* part) { return PlainOrMissing(WithSuffix(database, part)); });
}

// A rollback journal that ends so names another file, its super-journal, which SQLite reads and
// then deletes wherever it is. The game writes one database at a time, so its own journals never
// name one.
bool NamesAnotherFile(const fs::path& journal) {
  constexpr std::string_view MAGIC = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  const int descriptor = open(journal.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  // One that cannot be read is not the game's either.
  if (descriptor < 0) return errno != ENOENT;
  struct stat status{};
  std::array<char, MAGIC.size()> tail{};
  const bool named = fstat(descriptor, &status) == 0 &&
                     status.st_size >= static_cast<off_t>(2 * tail.size()) &&
                     pread(descriptor, tail.data(), tail.size(), status.st_size - tail.size()) ==
                         static_cast<ssize_t>(tail.size()) &&
                     std::string_view(tail.data(), tail.size()) == MAGIC;
  close(descriptor);
  return named;
}

// A name for a damaged database and its journal that no earlier one has.
fs::path FreeAside(const fs::path& database) {
  fs::path aside;
  for (int number = 1;
       aside.empty() ||
       std::ranges::any_of(PARTS,
                           [&](const char* part) { return Exists(WithSuffix(aside, part)); });
       ++number) {
    aside = WithSuffix(database, fmt::format(".damaged-{}", number));
  }
  return aside;
}

// Renames a database with every file beside it, never over an earlier one, and gives the new name.
fs::path SetAside(const fs::path& database) {
  const fs::path aside = FreeAside(database);
  for (const char* part : PARTS) {
    const fs::path file = WithSuffix(database, part);
    if (Exists(file)) Files::Rename(file, WithSuffix(aside, part).filename().string());
  }
  return aside;
}

void Sync(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  const int error = descriptor < 0 || fsync(descriptor) != 0 ? errno : 0;
  if (descriptor >= 0) close(descriptor);
  if (error != 0) {
    throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
  }
}

// Copies a database to the file, which holds its old content or all of the new whatever happens,
// even a power cut. The draft is made anew: a leftover of the game's own goes, and anything else
// in its place is set aside.
void CopyInto(SqliteDatabase& database, const fs::path& file) {
  const fs::path draft = WithSuffix(file, DRAFT);
  if (!Plain(draft)) SetAside(draft);
  for (const char* part : PARTS) fs::remove(WithSuffix(draft, part));
  {
    SqliteDatabase copy(draft);
    // The draft takes its name only once it is whole, so it needs no journal.
    copy.Run("PRAGMA journal_mode = OFF");
    database.CopyTo(copy);
  }
  Sync(draft);
  Files::Rename(draft, file.filename().string());
}

enum class Contents { Nothing, NoLife, Life, Foreign };

// What a sound database holds. Only the game's one table counts, and an empty one holds no life.
Contents ContentsOf(SqliteDatabase& database) {
  const SqliteDatabase::Rows schema = database.Run("SELECT type, name, sql FROM sqlite_schema");
  if (schema.empty()) return Contents::Nothing;
  if (schema != SqliteDatabase::Rows{{"table", "prefs", SCHEMA}}) return Contents::Foreign;
  const bool rows =
      database.Run("SELECT EXISTS (SELECT 1 FROM prefs)") == SqliteDatabase::Rows{{1}};
  return rows ? Contents::Life : Contents::NoLife;
}

bool IsSound(SqliteDatabase& database) {
  return database.Run("PRAGMA integrity_check") == SqliteDatabase::Rows{{"ok"}};
}

// The backup, only read, when it is a sound store of the game's. Throws std::runtime_error when it
// cannot be read for another reason than its content.
std::unique_ptr<SqliteDatabase> OpenBackup(const fs::path& backup) {
  std::error_code missing;
  if (!fs::is_regular_file(fs::symlink_status(backup, missing))) return nullptr;
  try {
    auto database = std::make_unique<SqliteDatabase>(backup, SqliteDatabase::Access::Read);
    if (!IsSound(*database) || ContentsOf(*database) == Contents::Foreign) return nullptr;
    return database;
  } catch (const SqliteError& error) {
    if (error.Damaged) return nullptr;
    throw std::runtime_error(fmt::format("Cannot read {}: {}", backup.string(), error.what()));
  }
}

bool HoldsALife(const fs::path& backup) {
  const auto database = OpenBackup(backup);
  return database && ContentsOf(*database) == Contents::Life;
}

}  // namespace

SqlitePrefs::SqlitePrefs(const fs::path& folder)
    : _store(folder / STORE_NAME), _backup(folder / BACKUP_NAME), _lock(folder) {
  if (!SqliteDatabase::PathFits(WithSuffix(_backup, DRAFT))) {
    throw std::runtime_error(fmt::format(
        "The path of the save folder {} is too long for the store. Choose a folder whose path is "
        "shorter.",
        folder.string()));
  }
  // A store that is empty or gone beside a backup was lost, and must not pass for a new game.
  const bool lost = !HasContent(_store) && Exists(_backup);
  if (lost || !Plain(_store) || NamesAnotherFile(WithSuffix(_store, "-journal")) ||
      !OpenIfSound()) {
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
    if (!IsSound(*database)) return false;
    // A file that is not the game's is damage, and so is a store that has lost a life that the
    // backup still holds. A new store is made only where there was none.
    const Contents contents = ContentsOf(*database);
    if (contents == Contents::Foreign) return false;
    if (contents != Contents::Life && HoldsALife(_backup)) return false;
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = FULL");
    if (contents == Contents::Nothing) database->Run(SCHEMA);
    database->FoldJournalOnClose();
    _database = std::move(database);
    _holdsALife = contents == Contents::Life;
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
  if (auto backup = OpenBackup(_backup)) {
    try {
      CopyInto(*backup, _store);
    } catch (const SqliteError& error) {
      throw std::runtime_error(fmt::format("Cannot restore {}: {}", _store.string(), error.what()));
    }
    backup.reset();
    if (OpenIfSound()) {
      Log::Notice("{} The backup from the last start has taken its place.", what);
      return;
    }
    SetAside(_store);
  } else if (Exists(_backup)) {
    // A backup that is not sound is kept beside the damaged store.
    Files::Rename(_backup, FreeAside(_store).filename().string());
  }
  if (!OpenIfSound()) throw std::runtime_error("Cannot create " + _store.string());
  Log::Notice("{} There is no sound backup, so the game starts afresh.", what);
}

void SqlitePrefs::RefreshBackup() {
  // A store that holds no life never takes the place of a backup, which may still hold one.
  if (!_holdsALife && Exists(_backup)) return;
  try {
    CopyInto(*_database, _backup);
  } catch (const std::exception& error) {
    Log::Error("Could not back up the saved game: {}", error.what());
  }
}

PrefValues SqlitePrefs::Load() {
  // The game's keys are short and its values a few hundred bytes at most, so anything far longer
  // was put there by something else, and is passed over rather than held for the whole visit.
  PrefValues values;
  int loaded = 0;
  for (auto& row : _database->Run("SELECT CAST(key AS TEXT), value FROM prefs "
                                  "WHERE length(key) <= ?1 AND length(value) <= ?2",
                                  {MOST_IN_A_KEY, MOST_IN_A_VALUE})) {
    values.emplace(std::get<std::string>(row[0]), std::move(row[1]));
    ++loaded;
  }
  // Counting the rows reads none of their values.
  const int stored = std::get<int>(_database->Run("SELECT count(*) FROM prefs").at(0).at(0));
  if (stored > loaded) {
    Log::Error("Passed over {} saved values too long to be the game's.", stored - loaded);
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
