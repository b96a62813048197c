#pragma once
// The game's SQLite file in the data folder and the one owner of its connection. It holds the
// file exclusively (which keeps a second game off the same folder), checks at open that the
// file is a store of ours, and commits every table's changes in one transaction per frame
// (WAL journal): a crash of the process loses at most the changes of one frame, and the
// journal is synced to disk once a second, which bounds what a power cut can take.
//
// The preference table is always there; further tables attach after open (see DatabaseTable.h).
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DatabaseTable.h"
#include "platform/core/PreferenceTable.h"

struct sqlite3;

namespace engine { class Log; }

namespace platform {

class Database {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    /// Opens or creates the database in `dataDir` (created if missing). A file that is not a
    /// readable store is moved aside (and logged) and the game starts fresh. Null when another
    /// process uses the folder or it cannot be opened, with the reason in `error` (or the log).
    static std::unique_ptr<Database> open(const std::string& dataDir, engine::Log& log, std::string* error);
    /// Commits; changes the disk still refuses are reported as lost.
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// The preference store, the file's first table.
    PreferenceTable& preferences() { return *preferences_; }

    /// Adds a table of type T (constructed from `args`), reading its stored rows; it is
    /// created in the file with the next commit. Null, with a log line, when the file holds a
    /// table of that name with other columns: such a table is left as it is.
    template <class T, class... Args>
    T* attach(Args&&... args) {
        auto table = std::make_unique<T>(std::forward<Args>(args)...);
        T* attached = table.get();
        return adopt(std::move(table)) ? attached : nullptr;
    }

    /// Writes every table's changes in one transaction. False when the disk refused; the
    /// changes stay pending and the next commit tries again.
    bool commit();
    /// Why the last commit could not save, for the player to see; empty while saving works.
    const std::optional<std::string>& writeProblem() const { return writeProblem_; }
    const std::string& path() const { return path_; }
    engine::Log& log() const { return log_; }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct OpenResult;

    Database(std::string path, engine::Log& log);
    OpenResult connect();
    OpenResult checkFile();
    OpenResult failure(int code) const;
    OpenResult lastFailure() const;
    /// The CREATE statement the file keeps for table `name`; empty when there is none.
    std::optional<std::string> storedDefinition(const std::string& name, bool& readFailed) const;
    bool adopt(std::unique_ptr<DatabaseTable> table);
    bool hasPending() const;
    /// Writes the pending changes in one transaction; the reason when the disk refused.
    std::optional<std::string> writePending();
    /// Makes the commits so far durable on disk when a second has passed since the last sync.
    void syncIfDue();

    static constexpr std::chrono::seconds kSyncInterval{1};

    std::string path_;
    engine::Log& log_;
    std::unique_ptr<sqlite3, DbCloser> db_;
    PreferenceTable* preferences_ = nullptr;
    std::vector<std::unique_ptr<DatabaseTable>> tables_;
    /// Tables attached since the last commit, created in the file by the next one.
    std::vector<DatabaseTable*> uncreated_;
    std::optional<std::string> writeProblem_;
    bool opened_ = false;
    bool unsynced_ = false;
    std::chrono::steady_clock::time_point lastSync_{};
};

}  // namespace platform
