/*
 * Turns the command line into a checked SimOptions or a message for the user. describe registers
 * the options with callbacks that check a value and store it in one shared SimOptions, and
 * cli.parse runs them. Every refusal is thrown as a CLI11 parse error, so parseSimOptions handles
 * its own checks and the library's in one place. The output folder is tried last, and the result
 * carries options only when everything has passed.
 */
#include "sim/SimOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace game::sim {

namespace {

// CLI::ValidationError derives from CLI::ParseError, which parseSimOptions catches. Being
// noreturn, it lets the parse functions below end without a return value.
[[noreturn]] void refuse(const std::string& message) { throw CLI::ValidationError(message); }

/// A year of play per player is already far more than any player gives the game.
constexpr double kMaxHours = 24 * 365;
// The refusal texts for --players and --hours spell out their limits, so a changed limit must be
// changed there too.
constexpr int kMaxPlayers = 1'000'000;

// The match is exact, so "Greedy" with a capital is refused.
BotSkill parseBot(const std::string& text) {
    if (text == "random") return BotSkill::Random;
    if (text == "greedy") return BotSkill::Greedy;
    if (text == "mix") return BotSkill::Mix;
    refuse("--bot must be random, greedy or mix, not \"" + text + "\"");
}

platform::RuntimePlatform parsePlatform(const std::string& text) {
    if (text == "desktop") return platform::RuntimePlatform::Desktop;
    if (text == "android") return platform::RuntimePlatform::Android;
    refuse("--platform must be desktop or android, not \"" + text + "\"");
}

// The result goes straight into fromAdNetwork: true stands for an install from an ad network.
bool parseAttribution(const std::string& text) {
    if (text == "organic") return false;
    if (text == "network") return true;
    refuse("--attribution must be organic or network, not \"" + text + "\"");
}

// The test is written as a negated range so that NaN, for which every comparison is false, is
// refused too. --hours and --session-minutes use the same form.
double share(const std::string& name, double value) {
    if (!(value >= 0 && value <= 1)) refuse(name + " must be a share from 0 to 1");
    return value;
}

/// The output folder is made now and written to once, so a folder the run cannot use stops
/// it before any player plays.
void requireWritableFolder(const std::string& path) {
    // The error_code forms report failure without throwing a filesystem_error, which
    // parseSimOptions does not catch. The code itself is not read: what decides is whether a
    // folder stands there afterwards, so one that already existed passes.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!std::filesystem::is_directory(path, error))
        refuse("--out " + path + " cannot be made as a folder; name a folder you may write to");
    const std::filesystem::path probe = std::filesystem::path(path) / ".write-test";
    // The stream is a temporary and closes at the end of this statement, before the file is
    // removed; some platforms will not delete an open file.
    bool written = static_cast<bool>(std::ofstream(probe) << "ok");
    std::filesystem::remove(probe, error);
    if (!written) refuse("--out " + path + " is not writable; name a folder you may write to");
}

// The callbacks hold `o` by reference, so it must outlive the parse. They run only for options
// that were given, and the others keep the defaults from SimOptions.
void describe(CLI::App& cli, SimOptions& o) {
    // Has to come before the options are added, because each one copies these defaults when it is
    // created. With it, "--hours 2 --hours 5" plays 5 hours; without it a repeated option would be
    // an error.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.set_help_flag("-h,--help", "show this text and exit");
    cli.add_option_function<int>(
           "-n,--players",
           [&](int v) {
               if (v < 1 || v > kMaxPlayers) refuse("--players must be a whole number from 1 to 1000000");
               o.players = v;
           },
           "simulated players (default 10)")
        ->type_name("N");
    cli.add_option_function<double>(
           "--hours",
           [&](double v) {
               if (!(v > 0 && v <= kMaxHours)) refuse("--hours must be more than 0 and at most 8760 (a year of play)");
               o.hours = v;
           },
           "hours of play per player (default 2)")
        ->type_name("H");
    cli.add_option_function<std::string>(
           "--bot", [&](const std::string& v) { o.bot = parseBot(v); },
           "random, greedy or mix (half the players each; default greedy)")
        ->type_name("SKILL");
    cli.add_option_function<double>(
           "--videos", [&](double v) { o.videoShare = share("--videos", v); },
           "share of offered videos watched, 0 to 1 (default 1)")
        ->type_name("SHARE");
    cli.add_option_function<std::string>(
           "--platform", [&](const std::string& v) { o.platform = parsePlatform(v); },
           "desktop or android (default desktop)")
        ->type_name("NAME");
    cli.add_option_function<double>(
           "--load-failures", [&](double v) { o.loadFailureRate = share("--load-failures", v); },
           "android: share of ad loads that fail (default 0)")
        ->type_name("SHARE");
    cli.add_option_function<double>(
           "--display-failures", [&](double v) { o.displayFailureRate = share("--display-failures", v); },
           "android: share of ad shows that fail (default 0)")
        ->type_name("SHARE");
    cli.add_option_function<std::string>(
           "--attribution", [&](const std::string& v) { o.fromAdNetwork = parseAttribution(v); },
           "organic (withdrawal steps wait) or network (they ask for videos; default organic)")
        ->type_name("SOURCE");
    cli.add_option_function<std::string>(
           "--language",
           [&](const std::string& v) {
               // The refusal lists the names by hand, so a language added to simLanguages must be
               // added to that text as well.
               const auto& known = simLanguages();
               if (std::find(known.begin(), known.end(), v) == known.end())
                   refuse("--language must be one of English, Portuguese, Russian, Thai, Indonesian, Hindi, not \"" +
                          v + "\"");
               o.language = v;
           },
           "the players' language (default English)")
        ->type_name("NAME");
    // Bound directly to the field, as any number that fits a uint64_t is a valid seed.
    cli.add_option("--seed", o.seed, "seed of the run; the same seed repeats the report (default 1)")->type_name("N");
    cli.add_option_function<double>(
           "--session-minutes",
           [&](double v) {
               if (!(v >= 1 && v <= 24 * 60)) refuse("--session-minutes must be from 1 to 1440");
               o.sessionMinutes = v;
           },
           "play per session (default 20)")
        ->type_name("M");
    cli.add_option_function<int>(
           "--sessions-per-day",
           [&](int v) {
               if (v < 1 || v > 24) refuse("--sessions-per-day must be from 1 to 24");
               o.sessionsPerDay = v;
           },
           "sessions on one calendar day (default 3)")
        ->type_name("K");
    cli.add_option_function<int>(
           "-j,--jobs",
           [&](int v) {
               // 0 is stored as it is and keeps its meaning of one per core.
               if (v < 0 || v > 4096) refuse("--jobs must be from 0 (one per core) to 4096");
               o.jobs = v;
           },
           "players played at once (default one per core)")
        ->type_name("N");
    cli.add_option_function<std::string>(
           "--out",
           [&](const std::string& v) {
               if (v.empty()) refuse("--out needs a folder");
               // Only the name is stored here. The folder is made after the whole line has parsed,
               // so a help request or a mistake in another option leaves nothing on disk.
               o.outDir = v;
           },
           "folder of the CSV and plots (default sim-out)")
        ->type_name("DIR");
    cli.add_flag_callback(
        "--no-plots", [&] { o.plots = false; }, "write no PNG plots");
    cli.add_flag_callback(
        "--no-progress", [&] { o.progress = false; }, "show no progress bar");
}

}  // namespace

const std::vector<std::string>& simLanguages() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names{"English", "Portuguese", "Russian", "Thai", "Indonesian", "Hindi"};
    return names;
}

// Gives the same words that parseBot accepts, so the skill shown in the report can be passed back
// to --bot.
const char* botSkillName(BotSkill skill) {
    switch (skill) {
        case BotSkill::Random: return "random";
        case BotSkill::Greedy: return "greedy";
        case BotSkill::Mix: return "mix";
    }
    // Reached only by a value outside the enum, since each skill has its case above.
    return "?";
}

ParsedSimOptions parseSimOptions(int argc, const char* const* argv) {
    CLI::App cli("Plays simulated players on the headless game and reports its economy.", "cardmerge-sim");
    SimOptions options;
    describe(cli, options);
    ParsedSimOptions parsed;
    try {
        cli.parse(argc, argv);
        // Runs inside the try block so that its refusals become messages like those of the
        // options.
        requireWritableFolder(options.outDir);
        parsed.options = options;
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so this handler must stand before the general one,
        // or a help request would be reported as a mistake.
        parsed.help = true;
        parsed.message = cli.help();
    } catch (const CLI::ParseError& error) {
        parsed.message = std::string("cardmerge-sim: ") + error.what() + "\nrun cardmerge-sim --help for the options";
    }
    return parsed;
}

}  // namespace game::sim
