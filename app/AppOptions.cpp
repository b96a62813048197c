#include "AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

std::optional<uint64_t> parseSeed(std::string_view text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

/// Walks argv, splitting "--name=value" into name and value.
class ArgumentReader {
public:
    ArgumentReader(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

    bool next() {
        if (++index_ >= argc_) return false;
        const std::string_view word = argv_[index_];
        const size_t equals = word.find('=');
        if (word.starts_with("--") && equals != std::string_view::npos) {
            name_ = word.substr(0, equals);
            inlineValue_ = std::string(word.substr(equals + 1));
        } else {
            name_ = word;
            inlineValue_.reset();
        }
        return true;
    }
    std::string_view name() const { return name_; }
    bool hasInlineValue() const { return inlineValue_.has_value(); }
    /// The option's value, inline or the next word; nullopt when there is none.
    std::optional<std::string> value() {
        if (inlineValue_) return inlineValue_;
        if (index_ + 1 >= argc_) return std::nullopt;
        return std::string(argv_[++index_]);
    }

private:
    int argc_;
    const char* const* argv_;
    int index_ = 0;
    std::string_view name_;
    std::optional<std::string> inlineValue_;
};

/// Sets a switch; false when `name` is not one.
bool applyFlag(AppOptions& options, std::string_view name) {
    if (name == "--headless") options.headless = true;
    else if (name == "--verbose") options.verbose = true;
    else if (name == "--help" || name == "-h") options.help = true;
    else if (name == "--version") options.version = true;
    else return false;
    return true;
}

bool isValueOption(std::string_view name) {
    return name == "--script" || name == "--data-dir" || name == "--language" || name == "--platform" ||
           name == "--seed";
}

/// Sets an option that takes a value; false with the reason when the value does not fit.
bool applyValue(AppOptions& options, std::string_view name, const std::string& value, std::string& error) {
    if (name == "--script") {
        options.script = value;
    } else if (name == "--data-dir") {
        options.dataDir = value;
    } else if (name == "--language") {
        options.language = value;
    } else if (name == "--platform") {
        if (value != "desktop" && value != "android") {
            error = "--platform must be desktop or android, not \"" + value + "\"";
            return false;
        }
        options.platform = value == "android" ? HostPlatform::Android : HostPlatform::Desktop;
    } else if (name == "--seed") {
        options.seed = parseSeed(value);
        if (!options.seed) {
            error = "--seed needs a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<AppOptions> parseAppOptions(int argc, const char* const* argv, std::string& error) {
    AppOptions options;
    options.dataDir = defaultDataDir();
    ArgumentReader args(argc, argv);
    while (args.next()) {
        const std::string name(args.name());
        if (isValueOption(name)) {
            const std::optional<std::string> value = args.value();
            if (!value || value->empty()) {
                error = name + " needs a value";
                return std::nullopt;
            }
            if (!applyValue(options, name, *value, error)) return std::nullopt;
        } else if (applyFlag(options, name)) {
            if (args.hasInlineValue()) {
                error = name + " takes no value";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + name + "\"";
            return std::nullopt;
        }
    }
    if (options.help || options.version) return options;
    if (!options.script.empty() && !options.headless) {
        error = "--script needs --headless";
        return std::nullopt;
    }
    if (options.headless && options.script.empty()) {
        error = "--headless needs --script FILE (or --script - for standard input)";
        return std::nullopt;
    }
    if (options.dataDir.empty()) {
        error = "no data folder: set --data-dir, XDG_DATA_HOME or HOME";
        return std::nullopt;
    }
    return options;
}

std::string usageText() {
    return "usage: cardmerge [options]\n"
           "       cardmerge --headless --script FILE [options]\n"
           "\n"
           "  --headless             run without a window, on a virtual clock, driven by a script\n"
           "  --script FILE          the automation script (- reads standard input)\n"
           "  --data-dir DIR         where the saved state lives\n"
           "                         (default $XDG_DATA_HOME/cardmerge or ~/.local/share/cardmerge)\n"
           "  --language NAME        the language the host would report\n"
           "  --platform desktop|android\n"
           "                         android: the simulated host and test-ad network\n"
           "  --seed N               seed of the run's random source\n"
           "  --verbose              keep the diagnostic log on\n"
           "  --help                 show this text\n"
           "  --version              show the version\n";
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/cardmerge";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/cardmerge";
    return {};
}

}  // namespace app
