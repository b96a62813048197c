/*
 * Turns the command line into a CommandLine that says whether to run, print a text or refuse.
 * readCommandLine fills in the default data folder first, then registers callbacks that write into
 * its options while CLI11 parses; a callback that rejects its value throws through refuse(), which
 * ends as the refusal text. Rules spanning several options are checked after parsing. loadSettings
 * is a later step, since it needs the path the parse stored.
 */
#include "AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/core/SettingsFile.h"

namespace app {

namespace {

/// A refusal whose text is the whole message: CLI11's own validators prefix the option name
/// with a colon, which reads worse than a sentence that starts with it.
[[noreturn]] void refuse(const std::string& message) { throw CLI::ValidationError(message); }

// An empty value is stopped here because conflict() reads an empty script as one that was not
// given.
std::string requireValue(const std::string& name, const std::string& value) {
    if (value.empty()) refuse(name + " needs a value");
    return value;
}

std::string requireFolder(const std::string& path) {
    requireValue("--data-dir", path);
    std::error_code error;
    // A missing path passes, and so does one that cannot be examined: the error_code overloads
    // return false instead of throwing.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error))
        refuse("--data-dir " + path + " is a file, not a folder; name a folder (it is made if missing)");
    return path;
}

uint64_t parseSeed(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars takes no leading space or sign and stops at the first character it cannot use, so
    // the end is checked too: 12x yields 12 with the pointer on x. 18446744073709551616 is one too
    // large and comes back as an error code.
    if (text.empty() || result.ec != std::errc{} || result.ptr != end)
        refuse("--seed needs a whole number from 0 to 18446744073709551615, not \"" + text + "\"");
    return value;
}

platform::RuntimePlatform parsePlatform(const std::string& text) {
    const std::optional<platform::RuntimePlatform> named = platform::runtimePlatformNamed(text);
    if (!named) refuse("--platform must be desktop, android or ios, not \"" + text + "\"");
    return *named;
}

/// The two ways to start the game, in place of CLI11's one-line usage.
class UsageFormatter : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App*, std::string) const override {
        return "usage: cardmerge [options]\n"
               "       cardmerge --headless --script FILE [options]\n";
    }
};

/// The option table: every option, its value and its help line, in the order --help lists them.
void describeOptions(CLI::App& cli, AppOptions& options) {
    auto formatter = std::make_shared<UsageFormatter>();
    formatter->label("OPTIONS", "options");
    formatter->column_width(30);
    cli.formatter(formatter);
    // Options copy these defaults when they are added, so this comes before the first of them.
    // Repeating an option is then no error: --seed 1 --seed 2 runs with 2.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.set_help_flag("-h,--help", "show this text and exit");
    cli.set_version_flag("--version", "cardmerge " CARDMERGE_VERSION, "show the version and exit");

    const auto withValue = [&cli](const char* name, const char* valueName, const char* help,
                                  std::function<void(const std::string&)> read) {
        // The callback runs later, during the parse, and writes through a reference to the
        // caller's options, which must still exist then.
        cli.add_option_function<std::string>(name, std::move(read), help)->type_name(valueName);
    };
    cli.add_flag("--headless", options.headless, "run without a window, on a virtual clock, driven by a script");
    withValue("--script", "FILE", "the automation script (- reads standard input)",
              [&](const std::string& value) { options.script = requireValue("--script", value); });
    withValue("--data-dir", "DIR",
              "where the saved state lives (default $XDG_DATA_HOME/cardmerge or ~/.local/share/cardmerge)",
              [&](const std::string& value) { options.dataDir = requireFolder(value); });
    withValue("--language", "NAME", "the language the host would report",
              [&](const std::string& value) { options.language = requireValue("--language", value); });
    withValue("--platform", "desktop|android|ios",
              "the host to behave as; android: the simulated host and test-ad network; ios: ads never call back",
              [&](const std::string& value) { options.platform = parsePlatform(value); });
    withValue("--settings", "FILE", "the deployment settings file (TOML; the README lists its keys)",
              [&](const std::string& value) { options.settingsFile = requireValue("--settings", value); });
    withValue("--seed", "N", "seed of the run's random source, so a run can be repeated",
              [&](const std::string& value) { options.seed = parseSeed(value); });
    cli.add_flag("--verbose", options.verbose, "keep the diagnostic log on after start-up");
}

/// The rules between options, which the table cannot say; empty when the options fit together.
std::string conflict(const AppOptions& options) {
    if (!options.script.empty() && !options.headless) return "--script needs --headless";
    if (options.headless && options.script.empty())
        return "--headless needs --script FILE (or --script - for standard input)";
    // requireFolder() refuses an empty --data-dir, so this is reached only when the option was not
    // given and defaultDataDir() found nothing.
    if (options.dataDir.empty()) return "no data folder: set --data-dir, XDG_DATA_HOME or HOME";
    return {};
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    line.options.dataDir = defaultDataDir();
    CLI::App cli("", "cardmerge");
    describeOptions(cli, line.options);
    const auto refusal = [&](const std::string& reason) {
        line.action = CommandLine::Action::Refuse;
        line.text = reason + "\n\n" + cli.help();
        return line;
    };
    try {
        // CallForHelp and CallForVersion derive from ParseError, so they are caught before it;
        // otherwise --help would come out as a refusal. Returning there also skips conflict(), so
        // help works with no HOME set.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        line.action = CommandLine::Action::ShowHelp;
        line.text = cli.help();
        return line;
    } catch (const CLI::CallForVersion& version) {
        line.action = CommandLine::Action::ShowVersion;
        line.text = std::string(version.what()) + "\n";
        return line;
    } catch (const CLI::ParseError& error) { return refusal(error.what()); }
    // Checked only now because options come in any order: --script may stand before the --headless
    // it needs.
    if (const std::string reason = conflict(line.options); !reason.empty()) return refusal(reason);
    return line;
}

bool loadSettings(AppOptions& options, std::string& error) {
    if (!options.settingsFile) return true;
    std::optional<platform::DeploymentSettings> settings = platform::readSettingsFile(*options.settingsFile, error);
    if (!settings) return false;
    // Replaces the settings whole; a failed read has returned by now and left them as they were.
    options.settings = std::move(*settings);
    return true;
}

std::string defaultDataDir() {
    // A relative XDG_DATA_HOME is passed over: with XDG_DATA_HOME=data and HOME=/home/me the
    // result is /home/me/.local/share/cardmerge.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/cardmerge";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/cardmerge";
    return {};
}

}  // namespace app
