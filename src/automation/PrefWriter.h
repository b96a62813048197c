#pragma once
// The `pref` command: stores a value under a preference key, typed as the game declares that
// key, so a script cannot plant a value the game would read back as its default.
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
}

namespace game::automation {

class PrefWriter {
public:
    /// Stores `text` under `key`; the reason, with nothing stored, when the game has no such
    /// key or the text is not a value of its type.
    static std::optional<std::string> store(platform::PreferenceStore& store, std::string_view key,
                                            const std::string& text);
};

}  // namespace game::automation
