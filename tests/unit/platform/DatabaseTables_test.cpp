// A second table beside the preferences: it commits with them, refuses what it cannot store
// without blocking later saves, and never writes into a table of the same name that it did not make.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/Database.h"
#include "platform/core/RowQueueTable.h"
#include "unit/platform/StoreTestBase.h"

namespace {

using platform::Database;
using platform::RowQueueTable;
namespace fs = std::filesystem;

// The NOT NULL on `call` gives the tests a row that `append` accepts and SQLite refuses only at
// commit; `amount` may stay NULL.
constexpr const char* kColumns = "(id INTEGER PRIMARY KEY, call TEXT NOT NULL, amount REAL)";

class DatabaseTablesTest : public test_support::StoreTestBase {
protected:
    std::string file() const { return (fs::path(dataDir()) / Database::kFileName).string(); }

    // Gives null when a table of that name has other columns, so callers check the result before
    // use. The tests use the pointer only while `db` is open and do not delete it.
    static RowQueueTable* attachCalls(Database& db) {
        return db.attach<RowQueueTable>("calls", kColumns, std::vector<std::string>{"call", "amount"}, db.log());
    }

    /// Runs `sql` on the file with plain SQLite and returns each row as text, columns joined by '|'.
    std::vector<std::string> query(const char* sql) const {
        sqlite3* db = nullptr;
        std::vector<std::string> rows;
        sqlite3_open(file().c_str(), &db);
        sqlite3_exec(
            db, sql,
            [](void* out, int columns, char** values, char**) {
                std::string row;
                for (int c = 0; c < columns; ++c) {
                    if (c) row += '|';
                    // SQLite passes a SQL NULL as a null pointer, which must not be appended to a
                    // string.
                    row += values[c] ? values[c] : "NULL";
                }
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                // Any value but 0 would make `sqlite3_exec` stop after this row.
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(db);
        return rows;
    }
};

TEST_F(DatabaseTablesTest, RowsCommitWithThePreferencesAndRefusedRowsNeverBlockASave) {
    {
        auto db = open();
        RowQueueTable* calls = attachCalls(*db);
        ASSERT_TRUE(calls);
        EXPECT_TRUE(calls->append({std::string("start"), std::monostate{}}));
        // One value for two columns is refused by `append` itself and logs the first of the two
        // errors; the null `call` below logs the second at commit.
        EXPECT_FALSE(calls->append({std::string("too few values")}));
        EXPECT_TRUE(calls->append({std::monostate{}, 1.5}));  // the NOT NULL call is refused at commit
        EXPECT_TRUE(calls->append({std::string("revenue'); DROP TABLE prefs; --"), 0.25}));
        db->preferences().setInt("coins", 7);
        EXPECT_TRUE(db->commit());
        // The refused row leaves the queue too, so it is not tried again at the next commit.
        EXPECT_EQ(calls->pendingCount(), 0u);
        EXPECT_FALSE(db->writeProblem());
        EXPECT_EQ(logs.errors.size(), 2u);
    }
    // The ids run 1, 2 although three rows were queued: the refused one used up no number.
    EXPECT_EQ(query("SELECT id, call, amount FROM calls ORDER BY id"),
              (std::vector<std::string>{"1|start|NULL", "2|revenue'); DROP TABLE prefs; --|0.25"}));
    auto db = open();
    EXPECT_EQ(db->preferences().getInt("coins", 0), 7);
    // Attached again, the table keeps its rows and numbering.
    attachCalls(*db)->append({std::string("event"), 2.0});
    // Closing writes the queued row; the query below would miss it if the database were still open
    // with the row pending.
    db.reset();
    EXPECT_EQ(query("SELECT id, call FROM calls WHERE id = 3"), std::vector<std::string>{"3|event"});
}

TEST_F(DatabaseTablesTest, ATableOfTheSameNameWithOtherColumnsIsLeftAsItIs) {
    {
        // Makes a valid store first, so that the foreign `calls` table is the only thing wrong
        // with the file.
        auto db = open();
        db->preferences().setInt("coins", 3);
    }
    sqlite3* plain = nullptr;
    sqlite3_open(file().c_str(), &plain);
    sqlite3_exec(plain, "CREATE TABLE calls (what TEXT); INSERT INTO calls VALUES ('theirs')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(plain);

    auto db = open();
    EXPECT_EQ(attachCalls(*db), nullptr);
    ASSERT_EQ(logs.errors.size(), 1u);
    EXPECT_NE(logs.errors[0].find("the table calls in " + file() + " cannot be used"), std::string::npos)
        << logs.errors[0];
    db->preferences().setInt("coins", 4);
    db.reset();
    // `sqlite_master` keeps the text of the CREATE statement, so a table that was dropped and made
    // again with our columns would show here.
    EXPECT_EQ(query("SELECT sql FROM sqlite_master WHERE name = 'calls'"),
              std::vector<std::string>{"CREATE TABLE calls (what TEXT)"});
    EXPECT_EQ(query("SELECT * FROM calls"), std::vector<std::string>{"theirs"});
    EXPECT_EQ(open()->preferences().getInt("coins", 0), 4);
}

}  // namespace
