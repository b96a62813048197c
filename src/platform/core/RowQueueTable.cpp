/*
 * Queues rows in memory and inserts them through one prepared statement, whose SQL is built from
 * the column list at construction. append() checks a row's width, writePending() inserts the queue
 * front to back, and committed() then empties it. A row refused for its own content leaves the
 * queue at once.
 */
#include "platform/core/RowQueueTable.h"

#include <sqlite3.h>

#include "engine/Log.h"

namespace platform {

namespace {

// Columns a and b of table t give "INSERT INTO t (a, b) VALUES (?1, ?2)".
std::string insertStatement(const std::string& table, const std::vector<std::string>& columns) {
    std::string names, parameters;
    for (size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + columns[i];
        parameters += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    return "INSERT INTO " + table + " (" + names + ") VALUES (" + parameters + ")";
}

/// A failure that lies in the row itself (a constraint, a value too big), not in the disk.
bool rowRefused(int code) {
    // The low byte is the primary code, so extended constraint codes match too.
    const int primary = code & 0xff;
    return primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH || primary == SQLITE_TOOBIG ||
           primary == SQLITE_RANGE;
}

}  // namespace

// The SQL uses this->name() because the parameter has been moved from; insertColumns_ must stay
// declared before insertSql_.
RowQueueTable::RowQueueTable(std::string name, std::string columns, std::vector<std::string> insertColumns,
                             engine::Log& log)
    : DatabaseTable(std::move(name), std::move(columns)),
      insertColumns_(std::move(insertColumns)),
      insertSql_(insertStatement(this->name(), insertColumns_)),
      log_(log) {}

bool RowQueueTable::append(Row row) {
    if (row.size() != insertColumns_.size()) {
        log_.error("a row for the table " + name() + " has " + std::to_string(row.size()) + " values instead of " +
                   std::to_string(insertColumns_.size()) + "; it is not stored");
        return false;
    }
    pending_.push_back(std::move(row));
    return true;
}

std::string RowQueueTable::describePending() const {
    return std::to_string(pending_.size()) + (pending_.size() == 1 ? " row of " : " rows of ") + name();
}

bool RowQueueTable::writePending(sqlite3* db) {
    if (!insert_) insert_ = sqlite::prepare(db, insertSql_.c_str());
    if (!insert_) return false;
    sqlite3_stmt* s = insert_.get();
    // The index moves only past inserted rows: if the second of three is erased, the third slides
    // to index 1 and is tried next.
    for (size_t i = 0; i < pending_.size();) {
        for (size_t column = 0; column < pending_[i].size(); ++column)
            sqlite::bind(s, static_cast<int>(column) + 1, pending_[i][column]);
        const int stepped = sqlite3_step(s);
        // Copied before the reset, because later SQLite calls may overwrite the message.
        const std::string problem = stepped == SQLITE_DONE ? std::string() : sqlite3_errmsg(db);
        sqlite3_reset(s);
        if (stepped == SQLITE_DONE) {
            ++i;
        } else if (rowRefused(stepped)) {
            // Only this statement was undone; a row the table refuses must not block every
            // later save, so it is dropped with a line instead of retried.
            log_.error("a row for the table " + name() + " is refused (" + problem + "); it is not stored");
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            // Rows inserted so far are still queued, so the transaction must be rolled back before
            // a retry or they would go in twice.
            return false;
        }
    }
    return true;
}

}  // namespace platform
