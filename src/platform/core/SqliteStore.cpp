#include "platform/core/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// The stored type tags; the value column keeps SQLite's own storage class beside them.
enum StoredType : int { kIntType = 0, kFloatType = 1, kTextType = 2 };

constexpr int kBusyTimeoutMs = 250;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

/// The row's value as the type its tag names; empty when the row was not written by this store.
std::optional<PrefValue> decodeValue(sqlite3_stmt* row) {
    const int storage = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int(row, 1)) {
    case kIntType: {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (storage != SQLITE_INTEGER || value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(value);
    }
    case kFloatType:
        // SQLite keeps no NaN: it stores NULL instead, so NULL reads back as the NaN written.
        if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        if (storage != SQLITE_FLOAT) return std::nullopt;
        return static_cast<float>(sqlite3_column_double(row, 2));
    case kTextType:
        if (storage != SQLITE_TEXT) return std::nullopt;
        return columnText(row, 2);
    default:
        return std::nullopt;
    }
}

/// Why an operation failed, in words that point the player at the cause.
std::string describeFailure(sqlite3* db, int code) {
    if (code == SQLITE_READONLY_DIRECTORY) return "the data folder is read-only";
    if (db && sqlite3_db_readonly(db, "main") == 1) return "the file is read-only";
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

/// A name beside `path` that no file (nor its -wal or -shm) uses yet.
std::string brokenName(const std::string& path) {
    const std::string base = path + ".broken-" + std::to_string(std::time(nullptr));
    auto taken = [](const std::string& name) {
        std::error_code ec;
        return fs::exists(name, ec) || fs::exists(name + "-wal", ec) || fs::exists(name + "-shm", ec);
    };
    std::string name = base;
    for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

/// Moves the store file and its journal files out of the way; the new name, or empty on failure.
std::string moveAside(const std::string& path, std::error_code& ec) {
    const std::string target = brokenName(path);
    fs::rename(path, target, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"})
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    return target;
}

}  // namespace

struct SqliteStore::OpenResult {
    enum Kind { Opened, Locked, Unreadable, Failed };
    Kind kind = Opened;
    std::string reason;
};

void SqliteStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(std::string path, engine::Log& log) : MapStore(log), path_(std::move(path)) {}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& dataDir, engine::Log& log, std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;  // the caller shows it
        else log.error(message);
        return nullptr;
    };
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec)
        return fail("cannot create the data folder " + dataDir + " (" + ec.message() +
                    "); create it yourself or choose another folder with --data-dir");
    const std::string path = (fs::path(dataDir) / kFileName).string();
    for (bool movedAside = false;; movedAside = true) {
        std::unique_ptr<SqliteStore> store(new SqliteStore(path, log));
        const OpenResult result = store->connect();
        if (result.kind == OpenResult::Opened) return store;
        // A damaged file goes aside as it is: closing must not checkpoint its journal into it.
        if (result.kind == OpenResult::Unreadable)
            sqlite3_db_config(store->db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        store.reset();  // closes the file before anything moves it
        if (result.kind == OpenResult::Locked)
            return fail("another cardmerge is already running on the data folder " + dataDir + "; close it first");
        if (result.kind == OpenResult::Unreadable && !movedAside) {
            const std::string target = moveAside(path, ec);
            if (target.empty())
                return fail("the saved game " + path + " cannot be read (" + result.reason +
                            ") and cannot be moved aside (" + ec.message() + "); move or delete it yourself");
            log.error("the saved game " + path + " cannot be read (" + result.reason + "); it was moved to " +
                      target + " and the game starts fresh");
            continue;
        }
        return fail("cannot open the saved game " + path + " (" + result.reason +
                    "); make sure the data folder is readable and writable, or choose another one with --data-dir");
    }
}

SqliteStore::OpenResult SqliteStore::connect() {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);  // a failed open still hands out a handle to close
    if (opened != SQLITE_OK) return failure(opened);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Exclusive before WAL: the WAL index then lives in this process's memory (no -shm file), and
    // the connection keeps its lock, which keeps every other process out until this one closes.
    if (!exec("PRAGMA locking_mode=EXCLUSIVE")) return lastFailure();
    // Everything is read and checked before the first write, so that a file which is not a
    // store of ours goes aside exactly as it was found.
    if (OpenResult read = readRows(); read.kind != OpenResult::Opened) return read;
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable})
        if (!exec(sql)) return lastFailure();
    upsert_ = prepare(kUpsert);
    return upsert_ ? OpenResult{} : lastFailure();
}

SqliteStore::OpenResult SqliteStore::readRows() {
    Statement check = prepare("PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return lastFailure();
    if (const std::string verdict = columnText(check.get(), 0); verdict != "ok")
        return {OpenResult::Unreadable, "damaged: " + verdict};

    Statement exists = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (!exists) return lastFailure();
    const int found = sqlite3_step(exists.get());
    if (found == SQLITE_DONE) return {};  // a new store
    if (found != SQLITE_ROW) return lastFailure();

    // A prefs table of other columns belongs to someone else's database, not to a store.
    Statement select = prepare(kSelectAll);
    if (!select) return {OpenResult::Unreadable, sqlite3_errmsg(db_.get())};
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = columnText(select.get(), 0);
        if (std::optional<PrefValue> value = decodeValue(select.get())) {
            load(std::move(key), std::move(*value));
        } else {
            log().error("preference \"" + key + "\" in " + path_ + " has no valid value; it is ignored");
        }
    }
    return rc == SQLITE_DONE ? OpenResult{} : lastFailure();
}

SqliteStore::OpenResult SqliteStore::failure(int code) const {
    const int primary = code & 0xff;
    const std::string reason = describeFailure(db_.get(), code);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return {OpenResult::Locked, reason};
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return {OpenResult::Unreadable, reason};
    return {OpenResult::Failed, reason};
}

SqliteStore::OpenResult SqliteStore::lastFailure() const { return failure(sqlite3_extended_errcode(db_.get())); }

SqliteStore::Statement SqliteStore::prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
}

SqliteStore::~SqliteStore() {
    if (!upsert_) return;  // never fully opened: nothing of ours to save
    if (!flush())
        log().error(std::to_string(pendingCount()) + " unsaved changes are lost: " + writeProblem_.value_or(""));
}

bool SqliteStore::flush() {
    syncIfDue();
    if (pendingCount() == 0) return true;
    if (const std::optional<std::string> problem = writePending()) {
        // Reported once per outage: the player sees writeProblem(), the log gets one line.
        if (!writeProblem_) {
            writeProblem_ = "cannot save the game to " + path_ + " (" + *problem +
                            "); free some disk space or make the data folder writable, saving is retried";
            log().error(*writeProblem_);
        }
        return false;
    }
    clearPending();
    unsynced_ = true;
    if (writeProblem_) {
        writeProblem_.reset();
        log().info("saving to " + path_ + " works again");
    }
    return true;
}

std::optional<std::string> SqliteStore::writePending() {
    const bool written = exec("BEGIN IMMEDIATE") &&
                         forEachPending([this](const std::string& key, const PrefValue& value) {
                             return bindPending(key, value);
                         }) &&
                         exec("COMMIT");
    if (written) return std::nullopt;
    std::string reason = sqlite3_errmsg(db_.get());
    if (!sqlite3_get_autocommit(db_.get())) exec("ROLLBACK");
    return reason;
}

bool SqliteStore::bindPending(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* s = upsert_.get();
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(s, 2, kIntType);
        sqlite3_bind_int(s, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(s, 2, kFloatType);
        if (std::isnan(*f)) sqlite3_bind_null(s, 3);
        else sqlite3_bind_double(s, 3, *f);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(s, 2, kTextType);
        sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const bool done = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);  // every parameter is bound afresh next time; a failed step's message stays readable
    return done;
}

void SqliteStore::syncIfDue() {
    // A commit survives a crash of the process at once; against a power cut it is made durable
    // here, at most a second later, so the disk sync costs once a second, not once a frame.
    if (!unsynced_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastSync_ < kSyncInterval) return;
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) return;
    lastSync_ = now;
    unsynced_ = false;
}

bool SqliteStore::exec(const char* sql) { return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace platform
