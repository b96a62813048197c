/*
 * Checks that preferences come back with the type and bytes they were written with, and what
 * opening does with a store file it cannot use. Values go in through one open database, closing it
 * flushes them, and a second open reads them from disk, so a test must destroy the first handle
 * before it looks again. Builder functions make cut, damaged or foreign files; a parameterized
 * test puts them in the data folder before opening and expects them moved aside unchanged, with
 * one log line. Other tests cover skipped rows, type mismatches, file modes and a folder that
 * cannot be made.
 */
#include "platform/core/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "support/LogCapture.h"
#include "unit/platform/StoreTestBase.h"
#include "unit/platform/TempDir.h"

namespace {

using platform::Database;
using platform::PrefValue;
namespace fs = std::filesystem;

// Calls the setter that matches the type held in the variant, so a test can list mixed values in
// one map.
void put(platform::PreferenceStore& store, const std::string& key, const PrefValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The choice must be made at compile time: the lambda is built once per type, and a
            // string passed to `setInt` would not compile.
            if constexpr (std::is_same_v<T, int32_t>) store.setInt(key, v);
            else if constexpr (std::is_same_v<T, float>) store.setFloat(key, v);
            else store.setString(key, v);
        },
        value);
}

/// Equal types and equal bits (so NaN matches NaN and -0 differs from 0).
bool sameValue(const PrefValue& a, const PrefValue& b) {
    // Without this check `std::get` below would throw when `a` holds a float and `b` does not.
    if (a.index() != b.index()) return false;
    // With `==`, NaN would differ from itself and -0 would equal 0, so the bytes are compared
    // instead.
    if (const float* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

std::map<std::string, PrefValue> contents(const platform::PreferenceStore& store) {
    std::map<std::string, PrefValue> all;
    store.forEach([&](const std::string& key, const PrefValue& value) { all.emplace(key, value); });
    return all;
}

// Equal sizes plus the presence of each expected key also rule out extra keys. The messages give a
// key's length, as some tests use keys with zero bytes or invalid UTF-8.
void expectContents(const platform::PreferenceStore& store, const std::map<std::string, PrefValue>& expected) {
    const auto actual = contents(store);
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [key, value] : expected) {
        ASSERT_TRUE(actual.count(key)) << "missing key of " << key.size() << " bytes";
        EXPECT_TRUE(sameValue(actual.at(key), value)) << "key of " << key.size() << " bytes";
    }
}

class DatabaseTest : public test_support::StoreTestBase {
protected:
    fs::path storeFile() const { return fs::path(dataDir()) / Database::kFileName; }

    /// Writes `values`, closes, and checks a fresh open reads exactly them back.
    void expectRoundTrip(const std::map<std::string, PrefValue>& values) {
        {
            auto db = open();
            ASSERT_TRUE(db);
            auto& store = db->preferences();
            // `store` refers into `db`, so it must not be used after this block.
            for (const auto& [key, value] : values) put(store, key, value);
        }  // closing flushes
        auto reopened = open();
        ASSERT_TRUE(reopened);
        expectContents(reopened->preferences(), values);
        // The message is built only on failure, so `front()` is not called on an empty list.
        EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
    }
};

TEST_F(DatabaseTest, EveryTypeAndItsEdgeValuesSurviveAReopen) {
    const float inf = std::numeric_limits<float>::infinity();
    // NaN is the hardest case here: SQLite turns a NaN bound as a REAL into NULL, so it survives
    // only if the store keeps it some other way.
    expectRoundTrip({
        {"int.min", std::numeric_limits<int32_t>::min()},
        {"int.max", std::numeric_limits<int32_t>::max()},
        {"int.zero", 0},
        {"float.fraction", 3.14159274f},
        {"float.negative.zero", -0.f},
        {"float.infinity", inf},
        {"float.minus.infinity", -inf},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"float.smallest", std::numeric_limits<float>::denorm_min()},
        {"float.largest", std::numeric_limits<float>::max()},
        {"text.empty", std::string()},
        {"text.plain", std::string("2026-12-23 14:05:09")},
    });
}

TEST_F(DatabaseTest, ALaterWriteWinsEvenWhenItChangesTheType) {
    {
        auto db = open();
        auto& store = db->preferences();
        store.setInt("value", 1);
        // Puts the int on disk first, so that the text has to replace a stored row and not just a
        // queued change.
        ASSERT_TRUE(store.flush());
        store.setString("value", "now a text");
        store.setInt("counter", 1);
        store.setInt("counter", 2);
        // Pending changes are counted by key: the three sets since the flush touch only "value"
        // and "counter".
        EXPECT_EQ(store.pendingCount(), 2u);
    }
    auto db = open();
    auto& store = db->preferences();
    expectContents(store, {{"value", std::string("now a text")}, {"counter", 2}});
}

TEST_F(DatabaseTest, KeysAndValuesKeepEveryByte) {
    std::string allBytes;
    // `b` is an int because a char could not reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) allBytes.push_back(static_cast<char>(b));
    std::string megabyte(1 << 20, '\0');
    // The pattern repeats every 251 bytes (0, 31, 62 and so on, with 279 wrapping to 28), which
    // does not line up with power-of-two blocks, so a swapped or shifted block would show.
    for (size_t i = 0; i < megabyte.size(); ++i) megabyte[i] = static_cast<char>(i * 31 % 251);
    // "a", "a\0b" and "a\0c" would become one key if anything cut them at the zero byte. The
    // explicit length 3 is needed because a `std::string` made from a plain literal stops there.
    expectRoundTrip({
        {allBytes, allBytes},
        {std::string("a\0b", 3), std::string("x\0y", 3)},
        {std::string("a\0c", 3), 7},
        {"a", 8},
        {"", std::string("empty key")},
        {"\xff\xfe not utf-8", std::string("\xc3\x28 \xed\xa0\x80")},
        {"'); DROP TABLE prefs; --", std::string("'); DROP TABLE prefs; --")},
        {"megabyte", megabyte},
    });
}

TEST_F(DatabaseTest, ReadingAKeyAsAnotherTypeGivesTheFallbackAndSaysWhy) {
    auto db = open();
    auto& store = db->preferences();
    store.setInt("coins", 5);
    store.setString("name", "x");
    // Numbers are not converted either: the stored int 5 does not come back as 5.0.
    EXPECT_EQ(store.getFloat("coins", -1.5f), -1.5f);
    ASSERT_EQ(logs.errors.size(), 1u);
    EXPECT_NE(logs.errors[0].find("preference \"coins\" holds int but was read as float; using the default"),
              std::string::npos)
        << logs.errors[0];
    // Each mismatched read adds its own line, so two more make three.
    EXPECT_EQ(store.getInt("name", 9), 9);
    EXPECT_EQ(store.getString("coins", "fallback"), "fallback");
    EXPECT_EQ(logs.errors.size(), 3u);
    // An absent key is no mistake: its fallback comes silently.
    EXPECT_EQ(store.getInt("absent", 4), 4);
    // Reading an absent key with a fallback must not create it.
    EXPECT_FALSE(store.has("absent"));
    EXPECT_EQ(logs.errors.size(), 3u);
}

/// The bytes of an unreadable store file and, when it has one, of its journal.
struct StoreFiles {
    std::string store;
    // Empty optional means that no journal file is written at all, which differs from a journal of
    // zero bytes.
    std::optional<std::string> journal;
};

// Keeps the first `keepBytes` bytes of a real store, but at most half of it: SIZE_MAX cuts the
// file in the middle, while 50 cuts inside SQLite's 100-byte header. The local log keeps this
// preparation out of the fixture's error counts.
StoreFiles truncatedStore(const test_support::TempDir& dir, size_t keepBytes) {
    test_support::LogCapture logs;
    const std::string sourceDir = dir / "source";
    {
        auto db = Database::open(sourceDir, engine::RealClock(), logs.log, nullptr);
        for (int i = 0; i < 300; ++i) db->preferences().setString("key" + std::to_string(i), std::string(100, 'v'));
    }
    // Must come after the block above, since closing is what flushes the 300 rows to the file.
    const std::string bytes = test_support::readFile(fs::path(sourceDir) / Database::kFileName);
    return {bytes.substr(0, std::min(keepBytes, bytes.size() / 2)), std::nullopt};
}

/// A database of this store's shape, written by plain SQLite, with a change still in its journal.
sqlite3* storeWithLiveJournal(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // The rows go in before WAL mode is switched on, so they are in the main file and only later
    // changes go to the journal.
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO prefs SELECT 'key' || i, 2, printf('%.*c', 100, 'v') FROM n;"
                 "PRAGMA journal_mode=WAL;",
                 nullptr, nullptr, nullptr);
    // Without this, closing the last connection would copy the journal into the main file and
    // delete it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // From here the new value of key1 is in the journal alone; the main file still has a hundred
    // 'v'. The caller must close the returned handle.
    sqlite3_exec(db, "UPDATE prefs SET value = 'changed' WHERE key = 'key1'", nullptr, nullptr, nullptr);
    return db;
}

StoreFiles damagedPageWithLiveJournal(const test_support::TempDir& dir) {
    const std::string path = dir / "damaged.sqlite";
    // The handle has to be closed before the files are read, and its setting leaves the journal in
    // place.
    sqlite3_close(storeWithLiveJournal(path));
    std::string bytes = test_support::readFile(path);
    std::fill(bytes.end() - 4096, bytes.end(), 'Z');  // the last page, which the journal does not cover
    return {bytes, test_support::readFile(path + "-wal")};
}

/// A database that plain SQLite makes with `sql`, as another program would.
StoreFiles plainDatabase(const test_support::TempDir& dir, const char* sql) {
    // The close folds any journal back into the main file, so there is none to return even when
    // `sql` chose WAL mode; the header still names that mode.
    const std::string path = dir / "plain.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return {test_support::readFile(path), std::nullopt};
}

// Has no application id, which the store accepts when the table is right, as the test of skipped
// rows shows. So the one header byte changed below is what makes the file unusable.
constexpr const char* kOurPrefsTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "INSERT INTO prefs VALUES ('coins', 0, 5);";

/// A store of ours whose header names a schema format SQLite does not know (68 where 4 is the
/// newest), as a fuzzer made it; SQLite reads it as a plain error, not as a damaged file.
StoreFiles unknownSchemaFormat(const test_support::TempDir& dir) {
    StoreFiles files = plainDatabase(dir, kOurPrefsTable);
    files.store[47] = 0x44;  // the last byte of the big-endian format number at offset 44
    return files;
}

/// A store of ours whose header's write version (byte 18) is one SQLite does not know, so it
/// reads the file but will not write to it, as a fuzzer made it.
StoreFiles unknownWriteVersion(const test_support::TempDir& dir) {
    StoreFiles files = plainDatabase(dir, kOurPrefsTable);
    files.store[18] = 0x23;
    return files;
}

struct BrokenStore {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything. The files are made
    // when the test runs, because the temporary folder does not exist yet when the cases are
    // listed.
    StoreFiles (*files)(const test_support::TempDir&);
    const char* reason;  ///< what the log line says is wrong, in plain words
};

class UnreadableStoreTest : public DatabaseTest, public ::testing::WithParamInterface<BrokenStore> {};

TEST_P(UnreadableStoreTest, IsMovedAsideUntouchedAndTheGameStartsFresh) {
    const StoreFiles broken = GetParam().files(dir);
    fs::create_directories(dataDir());
    test_support::writeFile(storeFile(), broken.store);
    // SQLite looks for the journal under the store's own path with "-wal" added, so it must have
    // exactly this name.
    if (broken.journal) test_support::writeFile(storeFile().string() + "-wal", *broken.journal);

    auto db = open();
    ASSERT_TRUE(db);
    auto& store = db->preferences();
    EXPECT_TRUE(contents(store).empty());
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(dataDir()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.broken-")) moved.push_back(entry.path());
    // A directory is listed in no fixed order. Sorted, the store comes before its journal, because
    // its name is the beginning of the journal's, so `moved[0]` is the store.
    std::sort(moved.begin(), moved.end());
    ASSERT_GE(moved.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
    EXPECT_TRUE(test_support::readFile(moved[0]) == broken.store);
    // SQLite may have opened an empty journal beside a store in WAL mode; it moves along.
    ASSERT_EQ(moved.size(), broken.journal ? 2u : moved.size());
    if (moved.size() > 1) {
        EXPECT_EQ(moved[1], moved[0].string() + "-wal");
        // A journal that the case did not supply can only be the empty one SQLite opened itself.
        EXPECT_TRUE(test_support::readFile(moved[1]) == broken.journal.value_or(""));
    }
    ASSERT_EQ(logs.errors.size(), 1u);
    EXPECT_EQ(logs.errors[0], "the saved game " + storeFile().string() + " cannot be read (" + GetParam().reason +
                                  "); it was moved to " + moved[0].string() + " and the game starts fresh");

    store.setInt("fresh", 1);
    // Closes the fresh store so that the open below reads the value from disk.
    db.reset();
    EXPECT_EQ(open()->preferences().getInt("fresh", 0), 1);
}

// The last argument names each case after its `name`, which must therefore be unique and hold only
// letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(
        BrokenStore{"Garbage",
                    [](const test_support::TempDir&) {
                        return StoreFiles{std::string(10000, 'Z'), {}};
                    },
                    "the file is not a database"},
        BrokenStore{"TruncatedMidFile", [](const test_support::TempDir& d) { return truncatedStore(d, SIZE_MAX); },
                    "the file is damaged"},
        BrokenStore{"TruncatedHeader", [](const test_support::TempDir& d) { return truncatedStore(d, 50); },
                    "the file is damaged"},
        BrokenStore{"DamagedPageWithLiveJournal", damagedPageWithLiveJournal, "the file is damaged"},
        BrokenStore{"UnknownSchemaFormat", unknownSchemaFormat, "the file is damaged"},
        BrokenStore{"UnknownWriteVersion", unknownWriteVersion, "the file is damaged"},
        BrokenStore{"SomeoneElsesPrefsTable",
                    [](const test_support::TempDir& d) {
                        return plainDatabase(
                            d, "CREATE TABLE prefs (name TEXT, score REAL); INSERT INTO prefs VALUES ('a', 1)");
                    },
                    "its prefs table is not the one the game writes"},
        BrokenStore{"PrefsTableWithoutItsKey",
                    [](const test_support::TempDir& d) {
                        // Same columns but no primary key, so "coins" can be there twice with 5
                        // and 6 and no reading of it would be the right one.
                        return plainDatabase(d,
                                             "CREATE TABLE prefs (key TEXT, type INTEGER NOT NULL, value);"
                                             "INSERT INTO prefs VALUES ('coins', 0, 5), ('coins', 0, 6)");
                    },
                    "its prefs table is not the one the game writes"},
        // In WAL mode, so that taking it over would show in its header (the journal mode).
        BrokenStore{"AnotherProgramsDatabase",
                    [](const test_support::TempDir& d) {
                        return plainDatabase(d,
                                             "PRAGMA journal_mode=WAL; CREATE TABLE scores (name TEXT, score REAL);"
                                             "INSERT INTO scores VALUES ('a', 1)");
                    },
                    "the file is a database of another program"},
        BrokenStore{"OurTableUnderAnotherProgramsMark",
                    [](const test_support::TempDir& d) {
                        // The right table does not help when the file carries another program's
                        // id. The joined string lives until the call returns, so passing its
                        // `c_str()` is fine.
                        return plainDatabase(d, (std::string(kOurPrefsTable) + "PRAGMA application_id=7;").c_str());
                    },
                    "the file is a database of another program"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, RowsThisStoreCouldNotHaveWrittenAreSkippedWithALine) {
    fs::create_directories(dataDir());
    sqlite3* plain = storeWithLiveJournal(storeFile().string());
    // Three rows are wrong in different ways: text under the int type 0, a type 7 that does not
    // exist, and 4294967296, which is 2^32 and does not fit an int32. The fourth shows that good
    // rows beside them still load.
    sqlite3_exec(plain,
                 "INSERT INTO prefs VALUES ('text as int', 0, 'x'), ('unknown type', 7, 1), "
                 "('too big', 0, 4294967296), ('coins', 0, 5)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(plain);

    auto db = open();
    auto& store = db->preferences();
    EXPECT_EQ(store.getInt("coins", 0), 5);
    // This value is only in the journal, so reading it proves that the journal was used on
    // opening.
    EXPECT_EQ(store.getString("key1", ""), "changed");
    EXPECT_FALSE(store.has("text as int") || store.has("unknown type") || store.has("too big"));
    EXPECT_EQ(logs.errors.size(), 3u);
}

TEST_F(DatabaseTest, ASecondBrokenFileInTheSameSecondDoesNotReplaceTheFirst) {
    fs::create_directories(dataDir());
    // The test does not advance its clock between the rounds, so both files are moved aside at the
    // same moment and need different names.
    for (const char* garbage : {"first garbage", "second garbage"}) {
        test_support::writeFile(storeFile(), std::string(5000, garbage[0]) + garbage);
        ASSERT_TRUE(open());
        // The temporary database from `open()` is already closed here. Its fresh store is removed
        // so that the next round starts with garbage alone.
        fs::remove(storeFile());
    }
    int moved = 0;
    for (const auto& entry : fs::directory_iterator(dataDir()))
        moved += entry.path().filename().string().starts_with("prefs.sqlite.broken-");
    EXPECT_EQ(moved, 2);
}

// Drops bits that are not permissions, so the result can be compared with a plain sum of flags.
fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

// The store holds account texts: only its user may read it. A folder that was there before
// keeps its mode (it may be one the player chose for more than the game).
TEST_F(DatabaseTest, TheStoreIsPrivateToItsUserAndMarkedAsOurs) {
    {
        auto db = open();
        db->preferences().setString("money1000Email", "player@example.com");
        // The commit makes sure that there is a journal to look at. Its mode is checked while the
        // database is open, because SQLite normally deletes the journal when the last connection
        // closes.
        ASSERT_TRUE(db->commit());
        EXPECT_EQ(modeOf(dataDir()), fs::perms::owner_all);
        EXPECT_EQ(modeOf(storeFile()), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(modeOf(storeFile().string() + "-wal"), fs::perms::owner_read | fs::perms::owner_write);
    }
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &plain), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(plain, "PRAGMA application_id", -1, &row, nullptr);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(row, 0), Database::kApplicationId);
    // A statement that is still alive would make `sqlite3_close` fail with SQLITE_BUSY and leave
    // the connection open.
    sqlite3_finalize(row);
    sqlite3_close(plain);

    // A store an earlier version left readable by all, in a folder open to all.
    const fs::perms shared = fs::perms::group_read | fs::perms::others_read;
    fs::permissions(storeFile(), shared, fs::perm_options::add);
    // `add` keeps the owner's bits. On a folder the exec bits let others reach the files inside.
    fs::permissions(dataDir(), shared | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    EXPECT_EQ(open()->preferences().getString("money1000Email", ""), "player@example.com");
    // Opening takes the read bits for others off the file again, while the folder, which was there
    // before, keeps the wider mode set above.
    EXPECT_EQ(modeOf(storeFile()), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modeOf(dataDir()), fs::perms::owner_all | shared | fs::perms::group_exec | fs::perms::others_exec);
}

TEST_F(DatabaseTest, ADataFolderThatCannotBeCreatedIsRefusedWithAHint) {
    // A regular file cannot have a folder inside it, so creation fails for every user, even root,
    // whom a read-only folder would not stop.
    test_support::writeFile(dir.path() / "plain-file", "x");
    std::string error;
    EXPECT_FALSE(Database::open(dir / "plain-file/data", clock, logs.log, &error));
    EXPECT_NE(error.find("cannot create the data folder " + (dir / "plain-file/data")), std::string::npos) << error;
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
    EXPECT_TRUE(logs.errors.empty()) << "the caller shows the reason; the log does not repeat it";
}

}  // namespace
