/*
 * Plays simulated players and compares what they report with what the game stored, with other runs
 * and with known numbers. The OnePlayer tests play one run in this process on a store they own,
 * then read the stored keys next to the last hourly sample. The SimulatorRun tests send several
 * players through playAll, which takes the function that plays one of them, so a test can put in
 * one that aborts. The remaining tests play nothing: they check the spread, a result written as a
 * line and read back, and the command line parser.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/core/MemoryStore.h"
#include "sim/Milestones.h"
#include "sim/PlayerPool.h"
#include "sim/PlayerRun.h"
#include "sim/Report.h"
#include "sim/SimOptions.h"

namespace {

using namespace game::sim;

double value(const Sample& sample, Metric metric) { return sample[static_cast<size_t>(metric)]; }

// Three players, so that the crash test has one before and one after the player that fails. The
// hours may be a fraction: 0.3 is 18 minutes, a little more than one 15 minute session.
SimOptions smallRun(double hours) {
    SimOptions options;
    options.players = 3;
    options.hours = hours;
    options.sessionMinutes = 15;
    options.jobs = 3;
    options.outDir = ::testing::TempDir();
    return options;
}

/// One player played in this process on a store the test keeps, so its report can be checked
/// against what the game itself stored. The player comes back with a balance and the cards that
/// pay for one request in each withdrawal panel, from an install attributed to an ad network
/// (so the cash steps ask for videos), and plays short sessions, four a day.
class OnePlayer : public ::testing::Test {
protected:
    // The balances must be in the store before play() builds its PlayerRun on it, since the
    // result's startCash is expected to equal the amount set here.
    OnePlayer() {
        log.setSink([](engine::LogLevel, std::string_view) {});
        store.setFloat("paypal_amount", kStartCash);
        store.setInt("card_amount", 10);
    }

    // Four sessions of 5 minutes make 20 minutes of play a day, so one hour of play spans three
    // days and 3.25 hours, or 195 minutes, spans 39 sessions.
    static SimOptions returningPlayer(double hours) {
        SimOptions options = smallRun(hours);
        options.platform = platform::RuntimePlatform::Android;
        options.fromAdNetwork = true;
        options.sessionMinutes = 5;
        options.sessionsPerDay = 4;
        return options;
    }

    // The seed is fixed, so a test's numbers repeat. The run writes to the fixture's store, which
    // is where the tests look afterwards; a second call in one test would start from what the
    // first left there.
    PlayerResult play(const SimOptions& options, bool greedy = true) {
        PlayerRun run({options, 42, greedy, store});
        return run.play();
    }

    /// Whether the report says the player reached `name` ("cash_step_3").
    static bool reports(const PlayerResult& result, const std::string& name) {
        // The index into milestones() is also the index that reachedAt takes, so the name is
        // looked up first.
        for (size_t m = 0; m < milestones().size(); ++m)
            if (milestones()[m].name() == name) return result.reachedAt(m) != nullptr;
        // An unknown name fails the test here. Returning false alone would let a misspelt name
        // satisfy an EXPECT_FALSE.
        ADD_FAILURE() << "no milestone " << name;
        return false;
    }

    static constexpr float kStartCash = 1000;  // a request's price in dollars, English's currency
    // Declared before the store because members are built in this order and the store is built
    // from the log.
    engine::Log log;
    platform::MemoryStore store{log};
};

TEST_F(OnePlayer, ReportMatchesTheGamesStoredStateAndItsCashAddsUp) {
    const PlayerResult result = play(returningPlayer(3.25));
    ASSERT_EQ(result.hours.size(), 4u);  // hours 1 to 3 and the quarter hour after them
    // The samples are running totals, so the last one covers the whole run.
    const Sample& total = result.hours.back();
    EXPECT_NEAR(value(total, Metric::PlayHours), 3.25, 1e-3);
    // 39 sessions at four a day fill nine days and reach into a tenth.
    EXPECT_EQ(value(total, Metric::CalendarDays), 10);  // 39 sessions, four a day
    EXPECT_GT(value(total, Metric::Merges), 100);
    // The fallback of -1 keeps a key the game never wrote from passing as a balance of zero.
    EXPECT_FLOAT_EQ(value(total, Metric::CashBalance), store.getFloat("paypal_amount", -1));
    EXPECT_EQ(value(total, Metric::CoinBalance), store.getInt("money_amount", -1));
    EXPECT_EQ(value(total, Metric::Cards2048), store.getInt("count2048", -1));
    EXPECT_EQ(value(total, Metric::VideoCount), store.getInt("videoCount", -1));
    EXPECT_FLOAT_EQ(value(total, Metric::Ltv), store.getFloat("LTV", -1));
    EXPECT_GT(value(total, Metric::Ltv), 0);  // the test-ad network reports revenue per ad
    EXPECT_GT(value(total, Metric::RewardedAds), 0);

    // One request per panel, and the report's steps are the stored ones.
    EXPECT_EQ(store.getInt("isNature", -1), 1);
    EXPECT_EQ(value(total, Metric::CashWithdrawn), kStartCash);
    EXPECT_EQ(store.getInt("cash1000Step", -1), 7) << "the cash request reaches its queue";
    EXPECT_GE(store.getInt("coin6800Step", -1), 3) << "the card request waits for its streak";
    for (const Milestone& m : milestones())
        if (m.kind == Milestone::Kind::Step) {
            // Compared both ways: with a stored cash step of 7, a cash milestone of value 7 must
            // be reported and one of value 8 must not.
            EXPECT_EQ(reports(result, m.name()), storedStep(store, m.panel) >= m.value) << m.name();
        }
    EXPECT_TRUE(reports(result, "cash_tier_1000"));
    EXPECT_TRUE(reports(result, "cards_tier_10"));
    EXPECT_GE(store.getString("money1000Email", "").size(), 8u);
    EXPECT_EQ(store.getString("coin6800Email", ""), store.getString("money1000Email", ""));

    // Adds up the cash from all sources. If the balance went from 1000 to 250 with 1000 withdrawn,
    // the change is -750 and the sources must add up to 250. Cash paid out under no source would
    // break the sum.
    double earned = 0;
    for (int s = 0; s < kSources; ++s) earned += value(total, static_cast<Metric>(cashMetric(Source(s))));
    EXPECT_FLOAT_EQ(result.startCash, kStartCash);
    const double balanceChange = store.getFloat("paypal_amount", 0) - result.startCash;
    EXPECT_NEAR(earned, balanceChange + value(total, Metric::CashWithdrawn), 1e-3);
    EXPECT_GT(value(total, static_cast<Metric>(cashMetric(Source::Merge))), 0);
    EXPECT_GT(value(total, static_cast<Metric>(cashMetric(Source::Slot))), 0);
    EXPECT_GT(value(total, static_cast<Metric>(cashMetric(Source::Gift))), 0);  // the gift after a request
}

TEST_F(OnePlayer, NeverWatchingVideosNeverAdvancesAVideoGoal) {
    SimOptions options = returningPlayer(1);
    // No videos at all, and the player is not greedy. One hour is twelve sessions, so three days
    // pass for the request to wait in.
    options.videoShare = 0;
    const PlayerResult result = play(options, false);
    const Sample& total = result.hours.back();
    EXPECT_EQ(value(total, Metric::RewardedAds), 0);
    // Here the fallback is 0, so a key that was never written also counts as no videos.
    EXPECT_EQ(store.getInt("stepVideos", 0), 0);  // what the withdrawal steps' video goals count
    EXPECT_EQ(value(total, Metric::StepVideos), 0);
    EXPECT_GT(value(total, Metric::InterstitialAds), 0);  // the plain claims still run their interstitials
    // Three days on, the request still waits for its first 30 videos (the window restarts).
    EXPECT_EQ(store.getInt("cash1000Step", -1), 3);
    // Together these two place the report at step 3 exactly, the same as the stored step.
    EXPECT_TRUE(reports(result, "cash_step_3"));
    EXPECT_FALSE(reports(result, "cash_step_4"));
}

// Plays the whole pool and returns the report as one string, so that two runs can be compared
// character by character.
std::string csvOf(const SimOptions& options, PlayerFunction play = &playOne) {
    std::ostringstream csv;
    Report(options, playAll(options, {}, play)).writeCsv(csv);
    return csv.str();
}

TEST(SimulatorRun, TheSameSeedGivesTheSameCsvAndAnotherSeedAnother) {
    SimOptions options = smallRun(0.3);
    options.bot = BotSkill::Mix;
    const std::string first = csvOf(options);
    // Players that run side by side may finish in any order, so an equal text also shows that the
    // order of finishing does not reach the report.
    options.jobs = 1;  // how many play at once must not matter
    EXPECT_EQ(csvOf(options), first);
    options.seed = 2;
    EXPECT_NE(csvOf(options), first);
}

// Has the signature playAll expects and is not told which player it plays, so it knows the second
// one by comparing seeds. Other seeds go on to playOne. An abort ends its whole process, so the
// test can go on only if playAll runs this function outside the test's own process.
PlayerResult crashingSecondPlayer(const SimOptions& options, uint64_t seed, bool greedy,
                                  const std::function<void(double)>& progress) {
    // An abort, not a fault: the sanitizer build turns a fault into its own report and exit code.
    if (seed == playerSeed(options.seed, 1)) std::abort();
    return playOne(options, seed, greedy, progress);
}

TEST(SimulatorRun, APlayerWhoseGameCrashesIsReportedByItsSeedAndTheOthersStillCount) {
    const SimOptions options = smallRun(0.1);
    const PoolOutcome outcome = playAll(options, {}, &crashingSecondPlayer);
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0].seed, playerSeed(options.seed, 1));
    EXPECT_NE(outcome.failures[0].reason.find("crashed"), std::string::npos);
    // The failed player leaves no empty result behind: the list closes up and keeps the players'
    // order, here 0 and then 2.
    ASSERT_EQ(outcome.results.size(), 2u);
    EXPECT_EQ(outcome.results[0].seed, playerSeed(options.seed, 0));
    EXPECT_EQ(outcome.results[1].seed, playerSeed(options.seed, 2));
}

// The values come unsorted. Sorted they are 1 to 11, whose ranks run from 0 to 10: a tenth of the
// way is rank 1, value 2, the middle is rank 5, value 6, and nine tenths is rank 9, value 10. An
// empty list gives a median of 0.
TEST(SimulatorReport, SpreadInterpolatesBetweenRanks) {
    const Spread spread = Spread::of({5, 1, 4, 2, 3, 6, 7, 8, 9, 10, 11});
    EXPECT_DOUBLE_EQ(spread.median, 6);
    EXPECT_DOUBLE_EQ(spread.p10, 2);
    EXPECT_DOUBLE_EQ(spread.p90, 10);
    const Spread none = Spread::of({});
    EXPECT_EQ(none.median, 0);
}

// The values are ones that a careless text form would change: the largest 64-bit seed does not fit
// a signed integer or a double exactly, and 0.1 and 1/3 need enough digits to come back the same.
// The first and last metrics are set to catch a sample that is shifted or cut.
TEST(SimulatorResult, ALineReadsBackExactly) {
    PlayerResult result;
    result.seed = 18446744073709551615ULL;
    result.greedy = false;
    result.startCash = 0.1;
    Sample sample{};
    sample[0] = 1.0 / 3;
    sample[kMetrics - 1] = 7;
    result.hours = {sample, sample};
    result.reached = {std::nullopt, Reached{2.5, 3}};
    const std::optional<PlayerResult> back = PlayerResult::parse(result.serialize());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->serialize(), result.serialize());
    EXPECT_FALSE(back->reachedAt(0));
    ASSERT_TRUE(back->reachedAt(1));
    EXPECT_EQ(back->reachedAt(1)->calendarDays, 3);
    // The list has two entries, so index 2 lies past its end and must read as not reached.
    EXPECT_FALSE(back->reachedAt(2));
    EXPECT_FALSE(PlayerResult::parse("result 1 1 0 5 1 2"));  // cut short
}

// The arguments come without the program name, and the message is a part of the expected text, not
// all of it.
struct BadCommandLine {
    std::vector<const char*> args;
    const char* message;
};

class SimulatorOptions : public ::testing::TestWithParam<BadCommandLine> {};

// A refusal must differ from a request for help: there are no options, help is not set, and the
// message says why.
TEST_P(SimulatorOptions, BadInputIsRefusedWithAClearMessage) {
    std::vector<const char*> argv{"cardmerge-sim"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const ParsedSimOptions parsed = parseSimOptions(static_cast<int>(argv.size()), argv.data());
    EXPECT_FALSE(parsed.options);
    EXPECT_FALSE(parsed.help);
    EXPECT_NE(parsed.message.find(GetParam().message), std::string::npos) << parsed.message;
}

// The nan case matters because NaN compares false with any number, so a plain test for hours <= 0
// would let it through. The limit of 8760 hours is 365 days of 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimulatorOptions,
    ::testing::Values(BadCommandLine{{"--players", "0"}, "--players must be a whole number from 1"},
                      BadCommandLine{{"-n", "-3"}, "--players must be a whole number from 1"},
                      BadCommandLine{{"--hours", "0"}, "--hours must be more than 0"},
                      BadCommandLine{{"--hours", "100000"}, "at most 8760"},
                      BadCommandLine{{"--hours", "nan"}, "--hours must be more than 0"},
                      BadCommandLine{{"--bot", "genius"}, "--bot must be random, greedy or mix, not \"genius\""},
                      BadCommandLine{{"--language", "Klingon"}, "--language must be one of"},
                      BadCommandLine{{"--videos", "1.5"}, "--videos must be a share from 0 to 1"},
                      BadCommandLine{{"--platform", "ios"}, "--platform must be desktop or android"},
                      BadCommandLine{{"--attribution", "paid"}, "--attribution must be organic or network"},
                      BadCommandLine{{"--out", "/proc/no-such-folder"}, "cannot be made as a folder"}));

TEST(SimulatorOptionsTest, DefaultsPlayAndTheOutputFolderIsMade) {
    const std::string folder = ::testing::TempDir() + "sim-options-out/inner";
    const char* argv[] = {"cardmerge-sim", "--out", folder.c_str(), "--bot", "random", "-n", "4"};
    // The 7 counts the program name too and must change along with argv.
    const ParsedSimOptions parsed = parseSimOptions(7, argv);
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->bot, BotSkill::Random);
    EXPECT_EQ(parsed.options->players, 4);
}

}  // namespace
