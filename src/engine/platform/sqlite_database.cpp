#include "engine/platform/sqlite_database.h"

#include <sqlite3.h>

namespace perch {
namespace {

int Bind(sqlite3_stmt* statement, int index, const PrefValue& value) {
  if (const auto* whole = std::get_if<int>(&value)) {
    return sqlite3_bind_int(statement, index, *whole);
  }
  if (const auto* real = std::get_if<float>(&value)) {
    return sqlite3_bind_double(statement, index, *real);
  }
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

PrefValue Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return sqlite3_column_int(statement, index);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, index));
    default:
      const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, index));
      return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
  }
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file)
    : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  // A link in the place of the database or its journal could lead the writes anywhere.
  const int result =
      sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &connection,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  _connection.reset(connection);
  Check(result);
  if (sqlite3_db_readonly(connection, "main") == 1) throw SqliteError("it is read-only", false);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

SqliteDatabase::Rows SqliteDatabase::Run(const char* sql, const Row& arguments) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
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

std::string SqliteDatabase::Image() {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(_connection.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw SqliteError("the database cannot be copied", false);
  return {bytes.get(), bytes.get() + size};
}

void SqliteDatabase::FoldJournalOnClose() {
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

int SqliteDatabase::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // Our statements are fixed, so a plain error means that the file's schema is not ours.
  const bool damaged =
      result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw SqliteError(sqlite3_errmsg(_connection.get()), damaged);
}

}  // namespace perch
