#pragma once
// The game's SQLite file in the data folder and the one owner of its connection. It holds the
// folder and the file exclusively (which keeps a second game off the same folder), checks at
// open that the file is a store of ours, and commits every table's changes in one transaction
// per frame (WAL journal): a crash of the process loses at most the changes of one frame, and
// the journal is synced to disk once a second, which bounds what a power cut can take.
//
// The preference table is always there; further tables attach after open (see DatabaseTable.h).
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/core/DatabaseTable.h"
#include "platform/core/FileSync.h"
#include "platform/core/PreferenceTable.h"

struct sqlite3;

namespace engine {
class Clock;
class Log;
}  // namespace engine

namespace platform {

class Database {
public:
    static constexpr const char* kFileName = "prefs.sqlite";
    /// Written into the file's header: the mark of a store this game made.
    static constexpr int32_t kApplicationId = 0x434D5247;  // "CMRG"
    /// How long commits must keep succeeding before a disk outage counts as over.
    static constexpr double kOutageEndSeconds = 10;

    /// Opens or creates the database in `dataDir` (created if missing). A file that is not a
    /// store of ours is moved aside untouched (and logged) and the game starts fresh. Null when
    /// another game uses the folder or it cannot be opened, with the reason in `error` (or the
    /// log). `clock` times disk outages and must outlive the database.
    static std::unique_ptr<Database> open(const std::string& dataDir, const engine::Clock& clock, engine::Log& log,
                                          std::string* error);
    /// Commits for the last time, unless finalCommit() did, and logs what that loses.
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
    /// The last commit before the database closes. What is lost, in words that name the
    /// unsaved changes and the file, when the disk still refuses; empty when all is saved.
    std::optional<std::string> finalCommit();

    /// Why saving fails (a refused write, or a sync of the journal the disk failed), in a
    /// sentence short enough for a toast; it stays until commits have succeeded for
    /// kOutageEndSeconds, so one outage of a flapping disk reads as one.
    const std::optional<std::string>& writeProblem() const { return writeProblem_; }
    const std::string& path() const { return path_; }
    engine::Log& log() const { return log_; }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct OpenResult;

    Database(std::string path, const engine::Clock& clock, engine::Log& log);
    OpenResult connect();
    OpenResult checkFile();
    OpenResult takeOver();
    OpenResult failure(int code) const;
    OpenResult lastFailure() const;
    /// The failure of a statement that reads and checks the file, where a plain error means the
    /// file's content is at fault.
    OpenResult checkFailure() const;
    /// The CREATE statement the file keeps for table `name`; empty when there is none.
    std::optional<std::string> storedDefinition(const std::string& name, bool& readFailed) const;
    bool adopt(std::unique_ptr<DatabaseTable> table);
    bool hasPending() const;
    /// Writes the pending changes in one transaction; the reason when the disk refused.
    std::optional<std::string> writePending();
    /// Counts a commit that wrote (`wrote`) or had nothing to write toward the outage's end.
    void noteSaved(bool wrote);
    /// Starts an outage, or keeps the current one going; `advice` tells the log's reader what to do.
    void noteFailure(const std::string& reason, const char* advice);
    /// Makes the commits so far durable on disk when a second has passed since the last sync.
    void syncIfDue();

    static constexpr std::chrono::seconds kSyncInterval{1};

    std::string path_;
    const engine::Clock& clock_;
    engine::Log& log_;
    std::unique_ptr<data_folder::Lock> folderLock_;
    std::unique_ptr<sqlite3, DbCloser> db_;
    PreferenceTable* preferences_ = nullptr;
    std::vector<std::unique_ptr<DatabaseTable>> tables_;
    /// Tables attached since the last commit, created in the file by the next one.
    std::vector<DatabaseTable*> uncreated_;
    std::optional<std::string> writeProblem_;
    /// Why the latest commit failed, in plain words.
    std::string failureReason_;
    /// During an outage, when the current run of successful commits began.
    std::optional<double> succeedingSince_;
    bool opened_ = false;
    bool finished_ = false;
    bool unsynced_ = false;
    std::chrono::steady_clock::time_point lastSync_{};
    FileSync journalSync_{path_ + "-wal"};
};

}  // namespace platform
