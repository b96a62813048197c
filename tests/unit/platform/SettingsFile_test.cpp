/*
 * Checks how deployment settings are read from TOML text and from a file on disk. The text tests
 * share a helper that fixes the file name, so messages can be compared word for word. An accepted
 * text gives settings in which keys left out keep their defaults; a refused one gives an empty
 * optional and a reason in the error string. The refusals sit in a table that one parameterised
 * test runs through, and the last test turns to paths on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/core/SettingsFile.h"
#include "unit/platform/TempDir.h"

namespace {

using platform::DeploymentSettings;
using platform::parseSettings;

// The name passed here reappears in the refusal messages, so changing it means changing the prefix
// in SettingsFileRefuses too. The caller owns the error string, and tests that expect success
// print it when parsing fails.
std::optional<DeploymentSettings> parse(const std::string& text, std::string& error) {
    return parseSettings(text, "deploy.toml", error);
}

// The default lengths asserted here match the ones the refusal table demands, for example 32 for
// adSdkKeyPart1 and 23 for adSdkKeyPart3. If a length rule changes, the default, this test and the
// table row have to change together.
TEST(SettingsFile, AnEmptyFileKeepsTheFakeDefaultsWhichHaveTheFormsOfRealValues) {
    std::string error;
    const std::optional<DeploymentSettings> settings = parse("", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->adSdkKeyPart1.size(), 32u);
    EXPECT_EQ(settings->adSdkKeyPart2.size(), 31u);
    EXPECT_EQ(settings->adSdkKeyPart3.size(), 23u);
    EXPECT_EQ(settings->interstitialUnitId.size(), 16u);
    EXPECT_EQ(settings->attributionAppToken.size(), 12u);
    EXPECT_EQ(settings->cashOutEventToken.size(), 6u);
    EXPECT_NE(settings->adSdkKeyPart1.find("FAKE"), std::string::npos) << "clearly no real key";
    // The defaults, written out, read back: each has the form its key demands.
    const DeploymentSettings& d = *settings;
    // The values go between the quotes without escaping, which works because the permitted
    // characters include neither a quote nor a backslash. No table header is written, so the
    // parser sees them all as top-level keys.
    const std::string written = "adSdkKeyPart1 = \"" + d.adSdkKeyPart1 + "\"\nadSdkKeyPart2 = \"" + d.adSdkKeyPart2 +
                                "\"\nadSdkKeyPart3 = \"" + d.adSdkKeyPart3 + "\"\ninterstitialUnitId = \"" +
                                d.interstitialUnitId + "\"\nrewardedUnitId = \"" + d.rewardedUnitId +
                                "\"\nattributionAppToken = \"" + d.attributionAppToken + "\"\neventTokenAdViewA = \"" +
                                d.eventTokenAdViewA + "\"\ncoinOutEventToken = \"" + d.coinOutEventToken + "\"\n";
    EXPECT_TRUE(parse(written, error)) << error;
}

TEST(SettingsFile, ReadsEveryKindOfKeyAtTheTopAndInItsTable) {
    std::string error;
    // The two top-level keys must stand before [host], because TOML puts keys that follow a header
    // into that header's table. The indentation carried in by the raw string means nothing to
    // TOML.
    const std::optional<DeploymentSettings> settings = parse(R"(
        rewardedUnitId = "0123456789abcdef"
        eventTokenSlotReward = "ab12cd"
        [host]
        language = "Thai"
        adViewsBeforeAttribution = 3
        event1Ltv = 0.5
        event1Ecpm = 20
        [adnetwork]
        loadFailureRate = 1
        revenuePerAd = -inf
        [attribution]
        network = ""
    )",
                                                             error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->rewardedUnitId, "0123456789abcdef");
    EXPECT_EQ(settings->eventTokenSlotReward, "ab12cd");
    EXPECT_EQ(settings->host.language, "Thai");
    EXPECT_EQ(settings->host.adViewsBeforeAttribution, 3);
    // 0.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(settings->host.event1Ltv, 0.5);
    EXPECT_EQ(settings->host.event1Ecpm, 20) << "a whole number for a fractional key";
    // 1 is the upper end of the permitted range and is accepted; the refusal table shows 1.5
    // turned down.
    EXPECT_EQ(settings->adnetwork.loadFailureRate, 1);
    EXPECT_TRUE(std::isinf(settings->adnetwork.revenuePerAd)) << "any figure, to see how the game copes";
    EXPECT_EQ(settings->attribution.network, "") << "an answer without a network";
    EXPECT_EQ(settings->interstitialUnitId, DeploymentSettings().interstitialUnitId) << "left out: the default";
}

// One refusal: a settings text and the end of the message it must produce. Both pointers refer to
// string literals, which live as long as the program, so rows can be copied freely.
struct BadSettings {
    const char* text;
    const char* message;  ///< after "the settings file deploy.toml"
};

// Adds nothing to the base; it names the suite, and TEST_P and INSTANTIATE_TEST_SUITE_P must both
// use this name for the rows to run.
class SettingsFileRefuses : public ::testing::TestWithParam<BadSettings> {};

TEST_P(SettingsFileRefuses, TheWholeFileNamingTheKeyAndTheFormExpected) {
    std::string error;
    EXPECT_FALSE(parse(GetParam().text, error));
    // The whole message is compared, so rewording one in the parser breaks its row. Each row
    // brings its own leading punctuation, since a key error continues with a colon and a syntax
    // error with \" is not valid TOML\".
    EXPECT_EQ(error, std::string("the settings file deploy.toml") + GetParam().message);
}

// Rows are built to trip one rule at a time. \"FAKE-sdk-key-part-3-00!\" has the right 23
// characters, so only the '!' is at fault, while \"short\" has permitted letters and fails on its
// length of 5. A value of the wrong type, such as 12 for a token, gets the expected form with no
// remark on length or characters. In the last row the unclosed line is 14 + 3 + 1 + 16 = 34
// characters long, so the end of file is met at column 35.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsFileRefuses,
    ::testing::Values(
        BadSettings{
            "adSdkKeyPart1 = \"short\"",
            ": key adSdkKeyPart1 must be a text of 32 characters, ASCII letters, digits, '-' and '_'; it has 5"},
        BadSettings{"adSdkKeyPart3 = \"FAKE-sdk-key-part-3-00!\"",
                    ": key adSdkKeyPart3 must be a text of 23 characters, ASCII letters, digits, '-' and '_'; it holds "
                    "other characters"},
        BadSettings{"interstitialUnitId = \"0123456789ABCDEF\"",
                    ": key interstitialUnitId must be a text of 16 characters, lowercase hexadecimal digits; it holds "
                    "other characters"},
        BadSettings{
            "eventTokenAdViewA = \"abc123\"",
            ": key eventTokenAdViewA must be a text of 6 characters, lowercase letters; it holds other characters"},
        BadSettings{"attributionAppToken = 12",
                    ": key attributionAppToken must be a text of 12 characters, lowercase "
                    "letters and digits"},
        BadSettings{"eventTokenAdView = \"abcdef\"", ": unknown key eventTokenAdView (the README lists the keys)"},
        BadSettings{"[host]\nlanguage = \"\"", ": key host.language must be a text that is not empty"},
        BadSettings{"[host]\nadViewsBeforeAttribution = -1",
                    ": key host.adViewsBeforeAttribution must be a whole number from 0 to 1000000"},
        BadSettings{"[host]\nevent1Ipu = 2.5", ": key host.event1Ipu must be a whole number from 0 to 1000000"},
        BadSettings{"[host]\nevent2Ltv = nan", ": key host.event2Ltv must be a number from 0 to 1e+09"},
        BadSettings{"[adnetwork]\nloadFailureRate = 1.5",
                    ": key adnetwork.loadFailureRate must be a number from 0 to 1"},
        BadSettings{"[adnetwork]\nrevenuePerAd = \"lots\"", ": key adnetwork.revenuePerAd must be a number"},
        BadSettings{"[adnetwork]\nfailEverything = true",
                    ": unknown key adnetwork.failEverything (the README lists the keys)"},
        BadSettings{"host = 3", ": key host must be a table ([host])"},
        BadSettings{"rewardedUnitId = \"0123456789abcdef",
                    " is not valid TOML: Error while parsing string: encountered "
                    "end-of-file (line 1, column 35)"}));

TEST(SettingsFile, AFileThatCannotBeReadIsNamedWithWhatToDo) {
    test_support::TempDir dir;
    std::string error;
    EXPECT_FALSE(platform::readSettingsFile(dir / "missing.toml", error));
    EXPECT_EQ(error,
              "cannot read the settings file " + (dir / "missing.toml") + "; check that it exists and is readable");
    // The folder exists, so it gets a message of its own instead of the one for a missing file.
    EXPECT_FALSE(platform::readSettingsFile(dir.path().string(), error));
    EXPECT_EQ(error, "the settings file " + dir.path().string() + " is a folder; name a settings file");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line reads it.
    std::ofstream(dir / "good.toml") << "[host]\nlanguage = \"Russian\"\n";
    const std::optional<DeploymentSettings> settings = platform::readSettingsFile(dir / "good.toml", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->host.language, "Russian");
}

}  // namespace
