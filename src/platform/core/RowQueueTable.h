#pragma once
// A table that only grows, a log of rows (the attribution calls, for one): appended rows queue
// in memory and are inserted by the database's next frame commit, in the order appended.
// The table's name and columns come from code, never from outside input; values are always
// bound parameters.
#include <string>
#include <vector>

#include "platform/core/DatabaseTable.h"
#include "platform/core/SqliteHandles.h"

namespace engine {
class Log;
}

namespace platform {

class RowQueueTable final : public DatabaseTable {
public:
    using Row = std::vector<sqlite::Value>;

    /// `columns` as CREATE TABLE takes them; each appended row fills `insertColumns`, in order
    /// (any other column takes its default, an INTEGER PRIMARY KEY its next number).
    RowQueueTable(std::string name, std::string columns, std::vector<std::string> insertColumns, engine::Log& log);

    /// Queues one row for the next commit. False, with a log line, when it does not have one
    /// value per insert column.
    bool append(Row row);

    size_t pendingCount() const override { return pending_.size(); }
    std::string describePending() const override;

private:
    bool load(sqlite3*) override { return true; }  // nothing to read: rows only go in
    bool writePending(sqlite3* db) override;
    void committed() override { pending_.clear(); }

    std::vector<std::string> insertColumns_;
    std::string insertSql_;
    engine::Log& log_;
    sqlite::Statement insert_;
    std::vector<Row> pending_;
};

}  // namespace platform
