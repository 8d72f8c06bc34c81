/*
 * Wraps one SQLite connection so that failing calls surface as SqliteError, marked by whether the
 * file's content is at fault. The constructor checks the path, opens the file for writing or as an
 * immutable read-only URI, and sets the connection up. Run then compiles, binds and steps one
 * statement, gathering its rows, while Check turns result codes into exceptions. CopyTo works on
 * two connections at once, so it judges its results itself.
 */
#include "engine/platform/sqlite_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace perch {
namespace {

namespace fs = std::filesystem;

// A momentary lock by another program, such as a read with the sqlite3 shell, is waited for.
constexpr int BUSY_MILLISECONDS = 2000;

// The path as SQLite resolves it, with every link followed.
fs::path Resolved(const fs::path& file) {
  std::error_code unresolved;
  const fs::path whole = fs::weakly_canonical(fs::absolute(file), unresolved);
  return unresolved ? fs::absolute(file) : whole;
}

// A URI of the file, whatever characters its path holds.
std::string Uri(const fs::path& file, const char* query) {
  std::string uri = "file:";
  const fs::path whole = fs::absolute(file);
  // Bytes are taken as unsigned so that those above 127 print as two hex digits. A space becomes
  // %20 and a question mark %3F, which keeps it from starting the query early.
  for (const unsigned char c : whole.native()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '-' || c == '_';
    uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return uri + query;
}

// Our statements are fixed, so a plain error means that the file's schema is not ours.
bool Damaging(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

int Bind(sqlite3_stmt* statement, int index, const PrefValue& value) {
  if (const auto* whole = std::get_if<int>(&value)) {
    return sqlite3_bind_int(statement, index, *whole);
  }
  if (const auto* real = std::get_if<float>(&value)) {
    return sqlite3_bind_double(statement, index, *real);
  }
  const auto& text = std::get<std::string>(value);
  // The null destructor tells SQLite not to copy the text, so the value must outlive the
  // statement. Run's arguments do.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

PrefValue Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return sqlite3_column_int(statement, index);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, index));
    // Text, blobs and NULL all end up here as strings, and a NULL reads as an empty one.
    default:
      const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, index));
      return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
  }
}

}  // namespace

SqliteDatabase::SqliteDatabase(const fs::path& file, Access access)
    : _connection(nullptr, sqlite3_close) {
  if (!PathFits(file)) {
    throw SqliteError(fmt::format("its path is longer than the {} bytes that the store allows",
                                  sqlite3_vfs_find(nullptr)->mxPathname)
                          .c_str(),
                      false);
  }
  sqlite3* connection = nullptr;
  // A link in the place of the database or its journal could lead the writes anywhere.
  const int result =
      access == Access::Write
          ? sqlite3_open_v2(fs::absolute(file).c_str(), &connection,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                            nullptr)
          : sqlite3_open_v2(Uri(file, "?immutable=1").c_str(), &connection,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
  // SQLite usually hands out a connection even when opening fails. Owning it first lets Check read
  // its message, and closes it when Check throws.
  _connection.reset(connection);
  Check(result);
  // SQLite may fall back to read-only when writing is denied and still report success.
  if (access == Access::Write && sqlite3_db_readonly(connection, "main") == 1) {
    throw SqliteError("it is read-only", false);
  }
  sqlite3_busy_timeout(connection, BUSY_MILLISECONDS);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool SqliteDatabase::PathFits(const fs::path& file) {
  return Resolved(file).native().size() <=
         static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
}

SqliteDatabase::Rows SqliteDatabase::Run(const char* sql, const Row& arguments) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
  // Finalizes the statement on every way out, including a throw from Check below.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  // Parameters count from 1, while the columns below count from 0.
  for (const PrefValue& argument : arguments) Check(Bind(statement, ++index, argument));

  Rows rows;
  while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
  }
  return rows;
}

void SqliteDatabase::RollBack() {
  // Some failures roll back by themselves, so there may be nothing left to undo.
  sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::CopyTo(SqliteDatabase& target) {
  sqlite3_backup* copy =
      sqlite3_backup_init(target._connection.get(), "main", _connection.get(), "main");
  if (!copy) throw SqliteError(sqlite3_errmsg(target._connection.get()), false);
  // -1 copies all remaining pages in one step. A step that ends busy can still be followed by a
  // finish that returns SQLITE_OK, so the step's own code is kept unless it is SQLITE_DONE.
  const int stepped = sqlite3_backup_step(copy, -1);
  const int finished = sqlite3_backup_finish(copy);
  const int result = stepped == SQLITE_DONE ? finished : stepped;
  if (result != SQLITE_OK) throw SqliteError(sqlite3_errstr(result), Damaging(result));
}

void SqliteDatabase::FoldJournalOnClose() {
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

int SqliteDatabase::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // The message is that of the connection's latest failure, so Check has to come before any
  // further call on it.
  throw SqliteError(sqlite3_errmsg(_connection.get()), Damaging(result));
}

}  // namespace perch
