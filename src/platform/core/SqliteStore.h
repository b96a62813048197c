#pragma once
// The preference store on disk: one SQLite file in the data folder. Every row is loaded into
// memory at open, reads never touch the disk, and flush() writes the changed keys in one
// transaction (WAL journal), so a crash of the process loses at most the changes of one frame;
// the journal is synced to disk once a second, which bounds what a power cut can take.
// The connection holds the file exclusively, which keeps a second game off the same folder.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/MapStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStore final : public MapStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    /// Opens or creates the store in `dataDir` (created if missing). A file that is not a
    /// readable store is moved aside (and logged) and the store starts empty. Null when another
    /// process uses the folder or it cannot be opened, with the reason in `error` (or the log).
    static std::unique_ptr<SqliteStore> open(const std::string& dataDir, engine::Log& log, std::string* error);
    /// Flushes; changes the disk still refuses are reported as lost.
    ~SqliteStore() override;

    bool flush() override;
    std::optional<std::string> writeProblem() const override { return writeProblem_; }
    const std::string& path() const { return path_; }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    struct OpenResult;

    SqliteStore(std::string path, engine::Log& log);
    OpenResult connect();
    OpenResult readRows();
    OpenResult failure(int code) const;
    OpenResult lastFailure() const;
    Statement prepare(const char* sql) const;
    /// Writes the pending changes in one transaction; the reason when the disk refused.
    std::optional<std::string> writePending();
    bool bindPending(const std::string& key, const PrefValue& value);
    bool exec(const char* sql);
    /// Makes the commits so far durable on disk when a second has passed since the last sync.
    void syncIfDue();

    static constexpr std::chrono::seconds kSyncInterval{1};

    std::string path_;
    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement upsert_;
    std::optional<std::string> writeProblem_;
    bool unsynced_ = false;
    std::chrono::steady_clock::time_point lastSync_{};
};

}  // namespace platform
