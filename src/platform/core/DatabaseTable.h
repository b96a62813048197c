#pragma once
// One table of the game's database. The table keeps its changes in memory; the database asks
// every table to write them inside the frame's one transaction, under the one exclusive lock,
// and tells each when that transaction committed. So rows of two tables written in one frame
// reach the file together or not at all.
//
// A second table plugs in by deriving from this class, or, for a log of rows, by using
// RowQueueTable as it is:
//
//   RowQueueTable* calls = database.attach<RowQueueTable>(
//       "attribution", "(id INTEGER PRIMARY KEY, call TEXT NOT NULL, name TEXT, amount REAL)",
//       std::vector<std::string>{"call", "name", "amount"}, database.log());
//   if (calls) calls->append({std::string("revenue"), std::string("banner"), 0.0125});
//   // the row is in the file after the frame's commit (the preference store's flush()).
#include <cstddef>
#include <string>

struct sqlite3;

namespace platform {

class DatabaseTable {
public:
    virtual ~DatabaseTable() = default;

    /// The table's name in the file.
    const std::string& name() const { return name_; }
    /// Its columns as CREATE TABLE takes them: "(key TEXT PRIMARY KEY, value) WITHOUT ROWID".
    const std::string& columns() const { return columns_; }
    /// The statement that creates the table; the file keeps this text, so it also tells
    /// whether a table found in the file is this one.
    std::string createStatement() const { return "CREATE TABLE " + name_ + " " + columns_; }

    /// Changes waiting for the next commit.
    virtual size_t pendingCount() const = 0;
    /// What is waiting, in words, for a message when it cannot be saved ("2 preferences: coins, board").
    virtual std::string describePending() const = 0;

protected:
    DatabaseTable(std::string name, std::string columns) : name_(std::move(name)), columns_(std::move(columns)) {}

private:
    friend class Database;

    /// Reads what the table needs at start, when the file holds this table with these columns;
    /// false when the rows cannot be read (the connection's error says why).
    virtual bool load(sqlite3* db) = 0;
    /// Writes the changes since the last commit inside the frame's transaction; false when
    /// the disk refused (the transaction is then rolled back and the changes stay pending).
    virtual bool writePending(sqlite3* db) = 0;
    /// The frame's transaction committed: what writePending() wrote is stored.
    virtual void committed() = 0;

    std::string name_;
    std::string columns_;
};

}  // namespace platform
