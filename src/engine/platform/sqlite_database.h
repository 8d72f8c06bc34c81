#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/platform/prefs.h"

struct sqlite3;

namespace perch {

struct SqliteError : std::runtime_error {
  SqliteError(const char* message, bool damaged) : std::runtime_error(message), Damaged(damaged) {}

  // The file's content is at fault, as opposed to the disk or the permissions.
  bool Damaged;
};

// One connection to an SQLite file. Every failure throws SqliteError.
class SqliteDatabase {
public:
  using Row = std::vector<PrefValue>;
  using Rows = std::vector<Row>;

  enum class Access {
    Write,
    // The file is only read, as one that nothing changes: no lock is taken, and no journal beside
    // it is looked for or made.
    Read,
  };

  // Throws SqliteError when the file's path, once its links have been followed, is longer than
  // SQLite can open.
  explicit SqliteDatabase(const std::filesystem::path& file, Access access = Access::Write);
  // Whether SQLite can open a file by that path.
  static bool PathFits(const std::filesystem::path& file);

  // Runs one statement, with the arguments bound to its question marks.
  Rows Run(const char* sql, const Row& arguments = {});
  void RollBack();
  // Copies the whole database into another, page by page, so that it is never held whole.
  void CopyTo(SqliteDatabase& target);
  // Until this is called, closing writes nothing, so that a damaged file stays as it was found.
  void FoldJournalOnClose();

private:
  int Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace perch
