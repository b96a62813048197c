#include "platform/core/Database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/SqliteHandles.h"

namespace platform {

namespace {

constexpr int kBusyTimeoutMs = 250;
constexpr const char* kAnotherProgram = "the file is a database of another program";
constexpr const char* kMakeRoomOrWritable = "free some disk space or make the data folder writable";
constexpr const char* kCheckTheDisk = "check the disk or choose another data folder with --data-dir";

std::string createIfMissing(const DatabaseTable& table) {
    return "CREATE TABLE IF NOT EXISTS " + table.name() + " " + table.columns();
}

}  // namespace

struct Database::OpenResult {
    enum Kind { Opened, Locked, Unreadable, Failed };
    Kind kind = Opened;
    std::string reason;
};

void Database::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Database::Database(std::string path, const engine::Clock& clock, engine::Log& log)
    : path_(std::move(path)), clock_(clock), log_(log) {
    auto preferences = std::make_unique<PreferenceTable>(*this, log);
    preferences_ = preferences.get();
    tables_.push_back(std::move(preferences));
}

std::unique_ptr<Database> Database::open(const std::string& dataDir, const engine::Clock& clock, engine::Log& log,
                                         std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;  // the caller shows it
        else log.error(message);
        return nullptr;
    };
    const std::string locked =
        "another cardmerge is already running on the data folder " + dataDir + "; close it first";
    if (std::optional<std::string> problem = data_folder::create(dataDir)) return fail(*problem);
    // The folder is held before the file is touched, so that of two games started at once
    // exactly one goes on; the other changes nothing.
    auto folderLock = std::make_unique<data_folder::Lock>(dataDir);
    if (folderLock->result() == data_folder::Lock::Result::HeldElsewhere) return fail(locked);
    const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
    for (bool movedAside = false;; movedAside = true) {
        std::unique_ptr<Database> database(new Database(path, clock, log));
        const OpenResult result = database->connect();
        if (result.kind == OpenResult::Opened) {
            database->folderLock_ = std::move(folderLock);
            return database;
        }
        // A file that is not ours goes aside as it is: closing must not checkpoint its journal into it.
        if (result.kind == OpenResult::Unreadable)
            sqlite3_db_config(database->db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database.reset();  // closes the file before anything moves it
        if (result.kind == OpenResult::Locked) return fail(locked);
        if (result.kind == OpenResult::Unreadable && !movedAside) {
            std::error_code ec;
            const std::string target = data_folder::moveAside(path, ec);
            if (target.empty())
                return fail("the saved game " + path + " cannot be read (" + result.reason +
                            ") and cannot be moved aside (" + ec.message() + "); move or delete it yourself");
            log.error("the saved game " + path + " cannot be read (" + result.reason + "); it was moved to " + target +
                      " and the game starts fresh");
            continue;
        }
        return fail("cannot open the saved game " + path + " (" + result.reason +
                    "); make sure the data folder is readable and writable, or choose another one with --data-dir");
    }
}

Database::OpenResult Database::connect() {
    data_folder::createPrivateFile(path_);
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);  // a failed open still hands out a handle to close
    if (opened != SQLITE_OK) return failure(opened);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Exclusive before WAL: the WAL index then lives in this process's memory (no -shm file), and
    // the connection keeps its lock, which keeps every other process out until this one closes.
    if (!sqlite::exec(db, "PRAGMA locking_mode=EXCLUSIVE")) return lastFailure();
    // Everything is read and checked before the first write, so that a file which is not a
    // store of ours goes aside exactly as it was found.
    if (OpenResult checked = checkFile(); checked.kind != OpenResult::Opened) return checked;
    return takeOver();
}

Database::OpenResult Database::checkFile() {
    sqlite::Statement check = sqlite::prepare(db_.get(), "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return checkFailure();
    if (sqlite::columnText(check.get(), 0) != "ok") return {OpenResult::Unreadable, "the file is damaged"};
    // A header whose write version SQLite does not know makes it read the file read-only, though
    // the disk would take writes: a file the game can never save into.
    if (sqlite3_db_readonly(db_.get(), "main") == 1 && ::access(path_.c_str(), W_OK) == 0)
        return {OpenResult::Unreadable, "the file is damaged"};

    sqlite::Statement header =
        sqlite::prepare(db_.get(),
                        "SELECT application_id, (SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite%') "
                        "FROM pragma_application_id");
    if (!header || sqlite3_step(header.get()) != SQLITE_ROW) return checkFailure();
    const int64_t applicationId = sqlite3_column_int64(header.get(), 0);
    const int64_t schemaObjects = sqlite3_column_int64(header.get(), 1);
    if (applicationId != 0 && applicationId != kApplicationId) return {OpenResult::Unreadable, kAnotherProgram};

    DatabaseTable& preferences = *preferences_;
    bool readFailed = false;
    const std::optional<std::string> definition = storedDefinition(preferences.name(), readFailed);
    if (readFailed) return checkFailure();
    // Stores made before the mark in the header are known by their prefs table alone.
    if (!definition) return schemaObjects == 0 ? OpenResult{} : OpenResult{OpenResult::Unreadable, kAnotherProgram};
    // A prefs table of other columns (one without its key, say) was not written by this
    // game, or was damaged since: either way not a store to write into.
    if (*definition != preferences.createStatement())
        return {OpenResult::Unreadable, "its prefs table is not the one the game writes"};
    return preferences.load(db_.get()) ? OpenResult{} : checkFailure();
}

Database::OpenResult Database::takeOver() {
    const std::string createPreferences = createIfMissing(*preferences_);
    const std::string markAsOurs = "PRAGMA application_id=" + std::to_string(kApplicationId);
    for (const std::string& sql : {std::string("PRAGMA journal_mode=WAL"), std::string("PRAGMA synchronous=NORMAL"),
                                   createPreferences, markAsOurs})
        if (!sqlite::exec(db_.get(), sql.c_str())) return lastFailure();
    data_folder::makePrivate(path_);  // a store of an earlier version may be readable by all
    opened_ = true;
    return {};
}

std::optional<std::string> Database::storedDefinition(const std::string& name, bool& readFailed) const {
    sqlite::Statement find =
        sqlite::prepare(db_.get(), "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1");
    readFailed = !find;
    if (!find) return std::nullopt;
    sqlite::bind(find.get(), 1, name);
    const int found = sqlite3_step(find.get());
    readFailed = found != SQLITE_ROW && found != SQLITE_DONE;
    if (found != SQLITE_ROW) return std::nullopt;
    return sqlite::columnText(find.get(), 0);
}

Database::OpenResult Database::failure(int code) const {
    const int primary = code & 0xff;
    const std::string reason = sqlite::plainReason(db_.get(), code);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return {OpenResult::Locked, reason};
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return {OpenResult::Unreadable, reason};
    return {OpenResult::Failed, reason};
}

Database::OpenResult Database::lastFailure() const { return failure(sqlite3_extended_errcode(db_.get())); }

Database::OpenResult Database::checkFailure() const {
    // The checks are fixed statements that are sound: a plain error from one of them comes from
    // what the file holds (a header naming a schema format SQLite does not know, say).
    if ((sqlite3_extended_errcode(db_.get()) & 0xff) == SQLITE_ERROR)
        return {OpenResult::Unreadable, "the file is damaged"};
    return lastFailure();
}

bool Database::adopt(std::unique_ptr<DatabaseTable> table) {
    bool readFailed = false;
    const std::optional<std::string> definition = storedDefinition(table->name(), readFailed);
    if (readFailed || (definition && (*definition != table->createStatement() || !table->load(db_.get())))) {
        log_.error("the table " + table->name() + " in " + path_ + " cannot be used (" +
                   (definition && !readFailed ? "it has other columns than this game writes"
                                              : sqlite::plainReason(db_.get(), sqlite3_extended_errcode(db_.get()))) +
                   "); it is left as it is and nothing is written to it");
        return false;
    }
    if (!definition) uncreated_.push_back(table.get());
    tables_.push_back(std::move(table));
    return true;
}

Database::~Database() {
    if (finished_) return;
    if (const std::optional<std::string> loss = finalCommit()) log_.error(*loss);
}

std::optional<std::string> Database::finalCommit() {
    finished_ = true;
    if (!opened_ || commit()) return std::nullopt;
    std::string unsaved;
    for (const auto& table : tables_)
        if (table->pendingCount() > 0) unsaved += (unsaved.empty() ? "" : ", ") + table->describePending();
    return "the last changes could not be saved to " + path_ + " (" + failureReason_ + ") and are lost: " + unsaved;
}

bool Database::hasPending() const {
    for (const auto& table : tables_)
        if (table->pendingCount() > 0) return true;
    return false;
}

bool Database::commit() {
    syncIfDue();
    if (!hasPending()) {
        noteSaved(false);
        return true;
    }
    if (const std::optional<std::string> problem = writePending()) {
        noteFailure(*problem, kMakeRoomOrWritable);
        return false;
    }
    for (const auto& table : tables_) table->committed();
    uncreated_.clear();
    unsynced_ = true;
    noteSaved(true);
    return true;
}

void Database::noteFailure(const std::string& reason, const char* advice) {
    failureReason_ = reason;
    succeedingSince_.reset();
    if (writeProblem_) return;  // the same outage: the player was told, the log has its line
    // Short for the toast; the log line has the file and what to do.
    writeProblem_ = "Cannot save the game: " + reason + ". Saving is retried.";
    log_.error("cannot save the game to " + path_ + " (" + reason + "); " + advice + ", saving is retried");
}

void Database::noteSaved(bool wrote) {
    // A full disk may take one commit and refuse the next: the outage is over only once
    // commits have gone on succeeding for a while.
    if (!writeProblem_) return;
    const double now = clock_.steadySeconds();
    if (!succeedingSince_) {
        if (wrote) succeedingSince_ = now;
        return;
    }
    if (now - *succeedingSince_ < kOutageEndSeconds) return;
    writeProblem_.reset();
    succeedingSince_.reset();
    log_.info("saving to " + path_ + " works again");
}

std::optional<std::string> Database::writePending() {
    sqlite3* db = db_.get();
    bool written = sqlite::exec(db, "BEGIN IMMEDIATE");
    for (DatabaseTable* table : uncreated_) written = written && sqlite::exec(db, createIfMissing(*table).c_str());
    for (const auto& table : tables_) written = written && table->writePending(db);
    written = written && sqlite::exec(db, "COMMIT");
    if (written) return std::nullopt;
    std::string reason = sqlite::plainReason(db, sqlite3_extended_errcode(db));
    if (!sqlite3_get_autocommit(db)) sqlite::exec(db, "ROLLBACK");
    return reason;
}

void Database::syncIfDue() {
    // A commit survives a crash of the process at once; against a power cut it is made durable
    // here, at most a second later, so the disk sync costs once a second, not once a frame.
    // Real time, not the game's: it is the disk's time that a power cut takes. Commits are in
    // the journal, so syncing it is enough, and a worker does it: on a busy disk a sync held a
    // frame for 400 ms. Moving the journal into the file is left to SQLite's own checkpoints.
    if (const std::optional<std::error_code> failed = journalSync_.takeFailure()) {
        // The commits are still in the journal and survive a crash of the process, not a power
        // cut: an outage like a refused write, and the sync is asked for again.
        noteFailure("the disk failed to store the last saves (" + failed->message() + ")", kCheckTheDisk);
        unsynced_ = true;
    }
    if (!unsynced_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastSync_ < kSyncInterval) return;
    if (!journalSync_.begin()) return;  // the last sync still runs: the next commit asks again
    lastSync_ = now;
    unsynced_ = false;
}

}  // namespace platform
