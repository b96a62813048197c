#include "platform/core/PreferenceTable.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "platform/core/Database.h"

namespace platform {

namespace {

// The stored type tags; the value column keeps SQLite's own storage class beside them.
enum StoredType : int { kIntType = 0, kFloatType = 1, kTextType = 2 };

constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
/// Keys named in a message about unsaved changes; the count says how many more there are.
constexpr size_t kKeysNamed = 5;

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
            return sqlite::columnText(row, 2);
        default: return std::nullopt;
    }
}

}  // namespace

PreferenceTable::PreferenceTable(Database& database, engine::Log& log)
    : MapStore(log),
      DatabaseTable("prefs", "(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID"),
      database_(database) {}

bool PreferenceTable::flush() { return database_.commit(); }

std::optional<std::string> PreferenceTable::writeProblem() const { return database_.writeProblem(); }

std::string PreferenceTable::describePending() const {
    std::string keys;
    size_t named = 0;
    forEachPending([&](const std::string& key, const PrefValue&) {
        keys += (named ? ", " : "") + key;
        return ++named < kKeysNamed;
    });
    const size_t count = pendingCount();
    if (count > named) keys += " and " + std::to_string(count - named) + " more";
    return std::to_string(count) + (count == 1 ? " preference (" : " preferences (") + keys + ")";
}

bool PreferenceTable::load(sqlite3* db) {
    sqlite::Statement select = sqlite::prepare(db, kSelectAll);
    if (!select) return false;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = sqlite::columnText(select.get(), 0);
        if (std::optional<PrefValue> value = decodeValue(select.get())) {
            MapStore::load(std::move(key), std::move(*value));
        } else {
            log().error("preference \"" + key + "\" in " + database_.path() + " has no valid value; it is ignored");
        }
    }
    return rc == SQLITE_DONE;
}

bool PreferenceTable::writePending(sqlite3* db) {
    if (!upsert_) upsert_ = sqlite::prepare(db, kUpsert);
    return upsert_ &&
           forEachPending([this](const std::string& key, const PrefValue& value) { return writeRow(key, value); });
}

bool PreferenceTable::writeRow(const std::string& key, const PrefValue& value) {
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

}  // namespace platform
