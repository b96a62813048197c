// The real binary, headless, driven line by line through its standard input: what reaches the
// player on standard error when a line holds control bytes, and when the disk refuses the last
// writes at a restart or at the end of the run.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>

#include "unit/platform/ChildProcess.h"
#include "unit/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

class HeadlessBinary : public ::testing::Test {
protected:
    HeadlessBinary()
        : game({CARDMERGE_BINARY, "--headless", "--seed", "1", "--script", "-", "--data-dir", dataDir()}, true) {}

    std::string dataDir() const { return dir / "data"; }
    /// What the game says when the full disk kept `money_amount` from the file.
    std::string moneyAmountLost() const {
        return "the last changes could not be saved to " + (fs::path(dataDir()) / "prefs.sqlite").string() +
               " (the disk refused to write) and are lost: 1 preference (money_amount)";
    }

    /// The next dump, past the log lines a run writes while it starts.
    std::string nextDump() {
        while (std::optional<std::string> line = game.readLine())
            if (line->starts_with("{\"time\":")) return *line;
        return "(no dump)";
    }
    /// Brings the run to its main screen; the store is open and has taken writes.
    void toMainScreen() {
        game.writeLine("wait 5.5");
        game.writeLine("dump");
        ASSERT_TRUE(nextDump().starts_with("{\"time\":5.5"));
    }
    /// From now on no file of the game may grow by a byte, as on a full disk.
    void fillTheDisk() {
        const rlimit none{0, RLIM_INFINITY};
        ASSERT_EQ(prlimit(game.pid(), RLIMIT_FSIZE, &none, nullptr), 0);
    }
    /// Ends the script and returns every line the game wrote after it.
    std::vector<std::string> finish(int* exitCode) {
        game.closeInput();
        std::vector<std::string> lines;
        while (std::optional<std::string> line = game.readLine()) lines.push_back(*line);
        *exitCode = game.wait();
        return lines;
    }
    static bool has(const std::vector<std::string>& lines, const std::string& wanted) {
        return std::find(lines.begin(), lines.end(), wanted) != lines.end();
    }

    test_support::TempDir dir;
    test_support::ChildProcess game;
};

TEST_F(HeadlessBinary, AnErrorMessageShowsControlBytesAndBrokenTextAsEscapes) {
    game.writeLine(std::string("\x1b[2J\x07wipe\xff\xc0\xaf", 12));
    int exitCode = 0;
    const std::vector<std::string> lines = finish(&exitCode);
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(has(lines, "script line 1: unknown command \"\\x1b[2J\\x07wipe\\xff\\xc0\\xaf\""))
        << testing::PrintToString(lines);
}

// A change that never reached the file is lost, and the player is told so, naming the change
// and the file; the run does not pass it off as saved.
TEST_F(HeadlessBinary, ChangesTheFullDiskRefusesAtTheEndAreReportedAsLost) {
    toMainScreen();
    fillTheDisk();
    game.writeLine("pref money_amount 777");
    game.writeLine("wait 0.5");
    int exitCode = 0;
    const std::vector<std::string> lines = finish(&exitCode);
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(has(lines, "cardmerge: " + moneyAmountLost())) << testing::PrintToString(lines);
}

// A restart reads the file again, as a new process would: a write held only in memory does not
// survive it, and the script stops there instead of going on as if it had been saved.
TEST_F(HeadlessBinary, ARestartSeesOnlyWhatReachedTheFile) {
    toMainScreen();
    game.writeLine("pref money_amount 5");
    game.writeLine("restart");
    game.writeLine("wait 5.5");
    game.writeLine("dump");
    const std::string afterRestart = nextDump();
    EXPECT_NE(afterRestart.find("\"money_amount\":5"), std::string::npos) << afterRestart;

    fillTheDisk();
    game.writeLine("pref money_amount 777");
    game.writeLine("restart");
    game.writeLine("dump");  // never runs: the failed restart ends the script
    int exitCode = 0;
    const std::vector<std::string> lines = finish(&exitCode);
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(has(lines, "script line 8: restart: " + moneyAmountLost())) << testing::PrintToString(lines);
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("{"); }))
        << "no line runs after the failed restart";
}

}  // namespace
