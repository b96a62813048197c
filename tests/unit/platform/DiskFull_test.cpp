// A disk that refuses writes: the changes stay pending and are retried, one outage is reported
// once however the disk flaps, and what the last commit cannot save is named with its file.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "run/Game.h"
#include "engine/Audio.h"
#include "engine/World.h"
#include "platform/core/Database.h"
#include "platform/core/RowQueueTable.h"
#include "unit/platform/FileSizeLimit.h"
#include "unit/platform/StoreTestBase.h"

namespace {

using platform::Database;
namespace fs = std::filesystem;

class DiskFullTest : public test_support::StoreTestBase {
protected:
    std::string storeFile() const { return (fs::path(dataDir()) / Database::kFileName).string(); }
    /// No file may grow by a byte: every write to the disk is refused, reads still work.
    static test_support::FileSizeLimit diskFull() { return test_support::FileSizeLimit(0); }
    size_t count(const std::vector<std::string>& lines, const std::string& part) const {
        size_t n = 0;
        for (const std::string& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(DiskFullTest, ARefusedWriteIsReportedOnceKeptAndRetriedUntilItSucceeds) {
    auto db = open();
    auto& store = db->preferences();
    store.setInt("coins", 1);
    ASSERT_TRUE(store.flush());
    {
        const auto limit = diskFull();
        store.setInt("coins", 2);
        store.setString("board", std::string(100000, 'b'));
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.flush());
        ASSERT_EQ(logs.errors.size(), 1u);
        EXPECT_EQ(store.writeProblem(), "Cannot save the game: the disk refused to write. Saving is retried.");
        EXPECT_EQ(logs.errors[0], "cannot save the game to " + storeFile() +
                                      " (the disk refused to write); free some disk space or make the data "
                                      "folder writable, saving is retried");
        EXPECT_EQ(store.getInt("coins", 0), 2);
        EXPECT_EQ(store.pendingCount(), 2u);
    }
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.pendingCount(), 0u);
    EXPECT_EQ(logs.errors.size(), 1u);
    db.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->preferences().getInt("coins", 0), 2);
    EXPECT_EQ(reopened->preferences().getString("board", ""), std::string(100000, 'b'));
}

// A full disk may take one commit and refuse the next: that is still the one outage, over only
// once commits have gone on succeeding for ten seconds.
TEST_F(DiskFullTest, AnOutageEndsOnlyAfterTenSecondsOfWritesThatSucceed) {
    auto db = open();
    auto& store = db->preferences();
    store.setInt("coins", 0);
    ASSERT_TRUE(store.flush());
    int attempt = 0;
    auto refusedWrite = [&] {
        const auto limit = diskFull();
        // A new value each time: SQLite writes nothing for a row that stays as it was.
        store.setString("board", "refused " + std::to_string(++attempt));
        EXPECT_FALSE(store.flush());
    };
    auto write = [&](int coins) {
        store.setInt("coins", coins);
        EXPECT_TRUE(store.flush());
    };
    refusedWrite();
    write(1);
    clock.advance(5);
    refusedWrite();  // the disk flaps: the same outage
    write(2);
    clock.advance(9);
    write(3);
    EXPECT_TRUE(store.writeProblem()) << "nine seconds of success do not end it";
    clock.advance(1.5);
    EXPECT_TRUE(store.flush());  // nothing to write: still a second without a refusal
    EXPECT_FALSE(store.writeProblem());
    EXPECT_EQ(count(logs.errors, "cannot save the game"), 1u);
    EXPECT_EQ(count(logs.infos, "saving to " + storeFile() + " works again"), 1u);

    refusedWrite();  // a new outage is reported anew
    EXPECT_EQ(count(logs.errors, "cannot save the game"), 2u);
}

// A disk that takes every write but fails to make it durable: the once-a-second journal sync
// fails. That is an outage like a refused write, told once however long it lasts, and over once
// the syncs work again; the commits stay in the journal, so nothing of the progress is lost.
TEST_F(DiskFullTest, AJournalTheDiskCannotSyncIsOneOutageAndLosesNothing) {
    auto db = open();
    auto& store = db->preferences();
    store.setInt("coins", 0);
    ASSERT_TRUE(store.flush());
    // The store keeps writing through its own descriptor of the journal, while the sync opens
    // it by name and finds a device file that cannot be synced.
    const fs::path journal = storeFile() + "-wal", moved = storeFile() + "-wal.kept";
    fs::rename(journal, moved);
    fs::create_symlink("/dev/null", journal);
    int coins = 0;
    // Commits for `realSeconds` of real time, which paces the syncs, and `gameSeconds` of the
    // game's clock, which times the outage.
    auto play = [&](double realSeconds, double gameSeconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        const int steps = 1 + static_cast<int>(realSeconds * 50);
        for (int step = 0; step < steps || std::chrono::steady_clock::now() < end; ++step) {
            store.setInt("coins", ++coins);
            EXPECT_TRUE(store.flush()) << "the write itself succeeds";
            clock.advance(gameSeconds / steps);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    play(3.5, 30);
    ASSERT_EQ(logs.errors.size(), 1u) << "one line for the whole outage, not one a second";
    const std::string reason = "the disk failed to store the last saves (Invalid argument)";
    EXPECT_EQ(logs.errors[0], "cannot save the game to " + storeFile() + " (" + reason +
                                  "); check the disk or choose another data folder with --data-dir, saving is retried");
    EXPECT_EQ(store.writeProblem(), "Cannot save the game: " + reason + ". Saving is retried.")
        << "thirty seconds of writes that succeed do not end it while the syncs fail";

    fs::remove(journal);
    fs::rename(moved, journal);
    play(1.5, 11);
    EXPECT_FALSE(store.writeProblem());
    EXPECT_EQ(count(logs.infos, "saving to " + storeFile() + " works again"), 1u);
    db.reset();
    EXPECT_EQ(open()->preferences().getInt("coins", 0), coins);
}

TEST_F(DiskFullTest, TheLastCommitNamesWhatIsLostAndWhereItWouldHaveGone) {
    auto db = open();
    platform::RowQueueTable* calls = db->attach<platform::RowQueueTable>("calls", "(id INTEGER PRIMARY KEY, call TEXT)",
                                                                         std::vector<std::string>{"call"}, db->log());
    ASSERT_TRUE(calls);
    db->preferences().setInt("coins", 1);
    ASSERT_TRUE(db->commit());
    std::optional<std::string> loss;
    {
        const auto limit = diskFull();
        db->preferences().setInt("coins", 2);
        db->preferences().setString("board", "x");
        for (const char* key : {"a", "b", "c", "d", "e"}) db->preferences().setInt(key, 2);
        calls->append({std::string("revenue")});
        loss = db->finalCommit();
    }
    ASSERT_TRUE(loss);
    EXPECT_EQ(*loss, "the last changes could not be saved to " + storeFile() +
                         " (the disk refused to write) and are lost: 7 preferences (coins, board, a, b, c "
                         "and 2 more), 1 row of calls");
    const size_t errorsBefore = logs.errors.size();
    db.reset();
    EXPECT_EQ(logs.errors.size(), errorsBefore) << "reported once, by the caller";
    EXPECT_EQ(open()->preferences().getInt("coins", 0), 1);
}

// The player's side of the same rule: a disk that flaps for fifteen seconds shows one toast,
// and only an outage after saving worked again for a while shows a second.
TEST_F(DiskFullTest, AFlappingDiskShowsThePlayerOneToastPerOutage) {
    auto db = open();
    engine::RecordingAudioDevice audio;
    game::Game game(game::GameOptions::seeded(1), clock, audio, db->preferences(), logs.log);
    const float frame = 1.f / 60;
    size_t toastsShown = 0, toastsOnScreen = 0;
    int32_t frames = 0;
    auto play = [&](double seconds, bool refusing) {
        std::optional<test_support::FileSizeLimit> limit;
        for (double t = 0; t < seconds; t += frame) {
            if (refusing && !limit) limit.emplace(0);
            db->preferences().setInt("frames", ++frames);  // something to save every frame
            clock.advance(frame);
            game.frame(frame);
            const engine::GameObject* toasts = game.world().findPath("Canvas/canvas");
            const size_t now = toasts ? toasts->childCount() : 0;
            if (now > toastsOnScreen) toastsShown += now - toastsOnScreen;
            toastsOnScreen = now;
        }
    };
    play(5.5, false);  // the main screen is up
    ASSERT_EQ(toastsShown, 0u);
    for (int flap = 0; flap < 5; ++flap) {
        play(2, true);
        play(1, false);
    }
    EXPECT_EQ(toastsShown, 1u);
    play(11, false);
    play(1, true);
    EXPECT_EQ(toastsShown, 2u);
}

}  // namespace
