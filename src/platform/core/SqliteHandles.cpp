/*
 * Wraps SQLite's C calls so that statements free themselves, values travel as C++ types and error
 * codes become plain sentences. The caller keeps the connection open and owns it; prepare() and
 * exec() leave the error details on it.
 */
#include "platform/core/SqliteHandles.h"

#include <sqlite3.h>

namespace platform::sqlite {

void StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure SQLite leaves the pointer null, so the handle returned is empty. The -1 means the
    // SQL is read up to its terminating NUL.
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* i = std::get_if<int64_t>(&value)) sqlite3_bind_int64(statement, index, *i);
    else if (const auto* d = std::get_if<double>(&value)) sqlite3_bind_double(statement, index, *d);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else sqlite3_bind_null(statement, index);
}

std::string columnText(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, since sqlite3_column_text() may convert the value and
    // so change the byte count.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Expects an extended code where there is one: the read-only folder and the failed reads are told
// apart only by the full value, while the other cases use the low byte.
std::string plainReason(sqlite3* db, int code) {
    if (code == SQLITE_READONLY_DIRECTORY) return "the data folder is read-only";
    // A read-only database gives this answer whatever the code, so it takes precedence over the
    // cases below.
    if ((code & 0xff) == SQLITE_READONLY || (db && sqlite3_db_readonly(db, "main") == 1))
        return "the file is read-only";
    switch (code & 0xff) {
        case SQLITE_NOTADB: return "the file is not a database";
        case SQLITE_CORRUPT: return "the file is damaged";
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_CANTOPEN: return "the file cannot be opened";
        case SQLITE_PERM:
        case SQLITE_AUTH: return "permission denied";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "another program holds the file";
        case SQLITE_NOMEM: return "out of memory";
        case SQLITE_IOERR:
            return code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ ? "the disk could not be read"
                                                                                : "the disk refused to write";
        default: return sqlite3_errstr(code);
    }
}

}  // namespace platform::sqlite
