#pragma once
// Owning handles and small helpers over SQLite's C API, shared by the database and its tables.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::sqlite {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// One column value as SQLite stores it: NULL, an integer, a real or a text (any bytes).
using Value = std::variant<std::monostate, int64_t, double, std::string>;

/// The prepared statement, or null when SQLite refused it (the reason is the connection's error).
Statement prepare(sqlite3* db, const char* sql);
/// Runs statements that return no rows; false when one failed.
bool exec(sqlite3* db, const char* sql);
/// Binds `value` to the 1-based parameter `index`, by value (the statement keeps its own copy).
void bind(sqlite3_stmt* statement, int index, const Value& value);
/// The text of a column with every byte kept (embedded NULs too); empty for NULL.
std::string columnText(sqlite3_stmt* row, int column);
/// What went wrong, in plain words a player can act on ("the disk is full", "the file is not a
/// database"), for the error `code` of connection `db` (which may be null).
std::string plainReason(sqlite3* db, int code);

}  // namespace platform::sqlite
