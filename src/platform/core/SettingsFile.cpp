/*
 * Turns TOML text into DeploymentSettings through lists that pair each key name with a reader
 * closure. readSettingsFile() loads the bytes; parseSettings() parses them and builds the lists
 * over a fresh settings object. readKeys() then looks up each key found in the text and runs its
 * reader, which checks the value before storing it in the field it refers to. Nested tables go
 * through section() back into readKeys(). The first problem ends the reading, and the partly
 * filled settings are dropped.
 */
#include "platform/core/SettingsFile.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <toml++/toml.h>

namespace platform {

namespace {

/// The form of an account identifier: its length and the characters it may hold.
struct TextForm {
    // Counted in bytes, because it is compared with std::string::size().
    size_t length;
    bool (*allowed)(char);
    const char* characters;
};

// The cast is needed because isalnum() is undefined for negative values, which a plain char may
// hold for bytes above 127.
bool keyCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }
bool lowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool lowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool lower(char c) { return c >= 'a' && c <= 'z'; }

constexpr TextForm kKeyPart32{32, keyCharacter, "ASCII letters, digits, '-' and '_'"};
constexpr TextForm kKeyPart31{31, keyCharacter, "ASCII letters, digits, '-' and '_'"};
constexpr TextForm kKeyPart23{23, keyCharacter, "ASCII letters, digits, '-' and '_'"};
constexpr TextForm kUnitId{16, lowerHex, "lowercase hexadecimal digits"};
constexpr TextForm kAppToken{12, lowerOrDigit, "lowercase letters and digits"};
constexpr TextForm kEventToken{6, lowerOrDigit, "lowercase letters and digits"};
constexpr TextForm kLetterToken{6, lower, "lowercase letters"};

/// What is wrong with a value: the form it must have, or, from a table of keys, the whole
/// message about one of them.
struct Problem {
    // Left implicit so that a reader can return a plain string as its problem.
    Problem(std::string expected) : text(std::move(expected)) {}
    // For a message that already names the full dotted path of the key; readKeys() passes it on
    // without putting "key ... must be" in front again.
    static Problem whole(std::string message) {
        Problem problem(std::move(message));
        problem.isWhole = true;
        return problem;
    }
    std::string text;
    bool isWhole = false;
};

/// Reads one key's value into the settings; what is wrong when the value does not fit.
using KeyReader = std::function<std::optional<Problem>(const toml::node&)>;

// The name is only a view, so it must refer to text that outlives the list, as string literals do.
struct Key {
    std::string_view name;
    KeyReader read;
};

// The closure keeps a reference to the field but its own copy of the form, so the settings object
// must outlive the reader. With kEventToken, "abc12" is refused as having 5 characters and
// "ABC123" as holding others.
KeyReader identifier(std::string& field, TextForm form) {
    return [&field, form](const toml::node& node) -> std::optional<Problem> {
        const std::string expected = "a text of " + std::to_string(form.length) + " characters, " + form.characters;
        // value_exact() does not convert, so an unquoted 123456 is refused even where six digits
        // would fit the form.
        const std::optional<std::string> text = node.value_exact<std::string>();
        if (!text) return Problem(expected);
        if (text->size() != form.length) return Problem(expected + "; it has " + std::to_string(text->size()));
        for (char c : *text)
            if (!form.allowed(c)) return Problem(expected + "; it holds other characters");
        // Assigned only after every check, so a refused value leaves the default in place.
        field = *text;
        return std::nullopt;
    };
}

KeyReader text(std::string& field, bool mayBeEmpty) {
    return [&field, mayBeEmpty](const toml::node& node) -> std::optional<Problem> {
        const std::optional<std::string> value = node.value_exact<std::string>();
        // A value of another type and a forbidden empty text get the same message, which states
        // the form wanted.
        if (!value || (!mayBeEmpty && value->empty()))
            return Problem(mayBeEmpty ? "a text" : "a text that is not empty");
        field = *value;
        return std::nullopt;
    };
}

KeyReader whole(int& field, int lo, int hi) {
    return [&field, lo, hi](const toml::node& node) -> std::optional<Problem> {
        const std::optional<int64_t> value = node.value_exact<int64_t>();
        // The range is checked on the 64-bit value, before the cast; otherwise 4294967297 could be
        // narrowed to 1 and pass. A float such as 5.0 is refused too.
        if (!value || *value < lo || *value > hi)
            return "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
        field = static_cast<int>(*value);
        return std::nullopt;
    };
}

/// A number (whole or not) from `lo` to `hi`; with `anyNumber` every number, even a negative,
/// infinite or NaN one, is taken (to see how the game copes with such figures).
KeyReader number(double& field, double lo, double hi, bool anyNumber = false) {
    return [&field, lo, hi, anyNumber](const toml::node& node) -> std::optional<Problem> {
        std::optional<double> value = node.value_exact<double>();
        // TOML parses 5 as an integer and 5.0 as a float, so the exact read as double misses whole
        // numbers and a second read picks them up.
        if (!value)
            if (const std::optional<int64_t> integer = node.value_exact<int64_t>())
                value = static_cast<double>(*integer);
        if (!value) return Problem("a number");
        // isfinite() turns away NaN and the infinities, both of which TOML can write; the bounds
        // themselves are allowed.
        if (!anyNumber && !(std::isfinite(*value) && *value >= lo && *value <= hi)) {
            std::ostringstream range;
            range << "a number from " << lo << " to " << hi;
            return Problem(range.str());
        }
        field = *value;
        return std::nullopt;
    };
}

// Each reader is bound to a field of `s`, so the list must not be used after that object is gone.
std::vector<Key> topLevelKeys(DeploymentSettings& s) {
    return {
        {"adSdkKeyPart1", identifier(s.adSdkKeyPart1, kKeyPart32)},
        {"adSdkKeyPart2", identifier(s.adSdkKeyPart2, kKeyPart31)},
        {"adSdkKeyPart3", identifier(s.adSdkKeyPart3, kKeyPart23)},
        {"interstitialUnitId", identifier(s.interstitialUnitId, kUnitId)},
        {"rewardedUnitId", identifier(s.rewardedUnitId, kUnitId)},
        {"attributionAppToken", identifier(s.attributionAppToken, kAppToken)},
        {"eventToken2048Made", identifier(s.eventToken2048Made, kEventToken)},
        {"eventTokenAdViewA", identifier(s.eventTokenAdViewA, kLetterToken)},
        {"eventTokenAdViewB", identifier(s.eventTokenAdViewB, kEventToken)},
        {"eventTokenAdViews15", identifier(s.eventTokenAdViews15, kEventToken)},
        {"eventTokenAdViews20", identifier(s.eventTokenAdViews20, kEventToken)},
        {"eventTokenAdViews25", identifier(s.eventTokenAdViews25, kEventToken)},
        {"eventTokenValue1", identifier(s.eventTokenValue1, kEventToken)},
        {"eventTokenValue2", identifier(s.eventTokenValue2, kEventToken)},
        {"eventTokenSlotShown", identifier(s.eventTokenSlotShown, kEventToken)},
        {"eventTokenSlotReward", identifier(s.eventTokenSlotReward, kEventToken)},
        {"cashOutEventToken", identifier(s.cashOutEventToken, kEventToken)},
        {"coinOutEventToken", identifier(s.coinOutEventToken, kEventToken)},
    };
}

constexpr int kMaxCount = 1000000;
constexpr double kMaxThreshold = 1e9;

std::vector<Key> hostKeys(SimulatedHostSettings& h) {
    return {
        {"language", text(h.language, false)},
        {"adViewsBeforeAttribution", whole(h.adViewsBeforeAttribution, 0, kMaxCount)},
        {"event1Ltv", number(h.event1Ltv, 0, kMaxThreshold)},
        {"event1Ipu", whole(h.event1Ipu, 0, kMaxCount)},
        {"event1Ecpm", number(h.event1Ecpm, 0, kMaxThreshold)},
        {"event2Ltv", number(h.event2Ltv, 0, kMaxThreshold)},
        {"event2Ipu", whole(h.event2Ipu, 0, kMaxCount)},
        {"event2Ecpm", number(h.event2Ecpm, 0, kMaxThreshold)},
    };
}

// revenuePerAd passes true for anyNumber, so its 0 and 0 bounds are not consulted.
std::vector<Key> adNetworkKeys(SimulatedAdNetworkSettings& n) {
    return {
        {"loadDelaySeconds", number(n.loadDelaySeconds, 0, 60)},
        {"revenuePerAd", number(n.revenuePerAd, 0, 0, true)},
        {"loadFailureRate", number(n.loadFailureRate, 0, 1)},
        {"displayFailureRate", number(n.displayFailureRate, 0, 1)},
        {"adSeconds", number(n.adSeconds, 1, 60)},
    };
}

std::vector<Key> attributionKeys(SimulatedAttributionSettings& a) {
    return {
        {"network", text(a.network, true)},
        {"answerDelaySeconds", number(a.answerDelaySeconds, 0, 600)},
    };
}

/// Reads every key of `table` (under the dotted `prefix`); the first problem, if any.
std::optional<std::string> readKeys(const toml::table& table, const std::string& prefix, const std::vector<Key>& keys);

/// A table of further keys, such as [host].
KeyReader section(const std::string& name, std::vector<Key> keys) {
    // The closure owns its list of keys, so the reader stays usable after section() returns.
    return [name, keys = std::move(keys)](const toml::node& node) -> std::optional<Problem> {
        const toml::table* table = node.as_table();
        if (!table) return "a table ([" + name + "])";
        // The prefix makes nested paths such as host.language, and whole() keeps the outer call
        // from wrapping the finished message as a fault of "host".
        if (std::optional<std::string> problem = readKeys(*table, name + ".", keys)) return Problem::whole(*problem);
        return std::nullopt;
    };
}

std::optional<std::string> readKeys(const toml::table& table, const std::string& prefix, const std::vector<Key>& keys) {
    for (const auto& [name, node] : table) {
        const std::string path = prefix + std::string(name.str());
        const Key* key = nullptr;
        for (const Key& k : keys)
            if (k.name == name.str()) key = &k;
        // An unknown key is an error, so a misspelt name cannot silently leave a default in force.
        if (!key) return "unknown key " + path + " (the README lists the keys)";
        if (std::optional<Problem> problem = key->read(node))
            return problem->isWhole ? problem->text : "key " + path + " must be " + problem->text;
    }
    return std::nullopt;
}

// Top-level keys and sections share one list, so readKeys() needs no special case for tables.
std::vector<Key> allKeys(DeploymentSettings& settings) {
    std::vector<Key> keys = topLevelKeys(settings);
    keys.push_back({"host", section("host", hostKeys(settings.host))});
    keys.push_back({"adnetwork", section("adnetwork", adNetworkKeys(settings.adnetwork))});
    keys.push_back({"attribution", section("attribution", attributionKeys(settings.attribution))});
    return keys;
}

}  // namespace

std::optional<DeploymentSettings> parseSettings(std::string_view text, const std::string& source, std::string& error) {
    toml::table root;
    try {
        // `source` is only a label for messages here; no file is opened.
        root = toml::parse(text, source);
    } catch (const toml::parse_error& failure) {
        std::ostringstream message;
        message << "the settings file " << source << " is not valid TOML: " << failure.description() << " (line "
                << failure.source().begin.line << ", column " << failure.source().begin.column << ")";
        error = message.str();
        return std::nullopt;
    }
    // Starts from the built-in defaults. It is declared before the readers that refer to it are
    // built, and is returned only when every key was accepted.
    DeploymentSettings settings;
    if (std::optional<std::string> problem = readKeys(root, "", allKeys(settings))) {
        error = "the settings file " + source + ": " + *problem;
        return std::nullopt;
    }
    return settings;
}

std::optional<DeploymentSettings> readSettingsFile(const std::string& path, std::string& error) {
    std::error_code ignored;
    // With the error_code overload a missing path does not throw; it yields false, and the failed
    // open below reports it.
    if (std::filesystem::is_directory(path, ignored)) {  // opens, and reads as an empty file
        error = "the settings file " + path + " is a folder; name a settings file";
        return std::nullopt;
    }
    // Binary mode hands the parser the bytes as they are, with no line-end translation.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Copying an empty file sets the fail bit of `text`, not of `file`, so an empty file passes
    // the check below and yields the defaults.
    if (file) text << file.rdbuf();
    if (!file || file.bad()) {
        error = "cannot read the settings file " + path + "; check that it exists and is readable";
        return std::nullopt;
    }
    return parseSettings(text.str(), path, error);
}

}  // namespace platform
