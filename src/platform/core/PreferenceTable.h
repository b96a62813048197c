#pragma once
// The preference store on disk: the `prefs` table of the game's database. Every row is loaded
// into memory at open and reads never touch the disk; flush() commits the database's frame
// transaction, which writes the changed keys together with every other table's changes.
#include <optional>
#include <string>

#include "platform/core/DatabaseTable.h"
#include "platform/core/MapStore.h"
#include "platform/core/SqliteHandles.h"

namespace platform {

class Database;

class PreferenceTable final : public MapStore, public DatabaseTable {
public:
    PreferenceTable(Database& database, engine::Log& log);

    /// Commits the database (every table, one transaction).
    bool flush() override;
    std::optional<std::string> writeProblem() const override;

    size_t pendingCount() const override { return MapStore::pendingCount(); }
    std::string describePending() const override;

private:
    bool load(sqlite3* db) override;
    bool writePending(sqlite3* db) override;
    void committed() override { clearPending(); }
    bool writeRow(const std::string& key, const PrefValue& value);

    Database& database_;
    sqlite::Statement upsert_;
};

}  // namespace platform
