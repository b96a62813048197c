/*
 * Turns script text into a typed preference write. The type comes from what GameDataSave declares
 * for the key, and number text must parse as that type before the store is touched. Nothing is
 * flushed here; that is left to the caller.
 */
#include "automation/PrefWriter.h"

#include <cstdint>

#include "automation/NumberText.h"
#include "platform/core/PreferenceStore.h"
#include "state/GameDataSave.h"

namespace game::automation {

std::optional<std::string> PrefWriter::store(platform::PreferenceStore& store, std::string_view key,
                                             const std::string& text) {
    const std::optional<PrefType> type = GameDataSave::declaredType(key);
    const std::string quotedKey = '"' + std::string(key) + '"';
    // Has to come before the switch, since reading an empty optional through *type is undefined.
    if (!type) return "the game stores no preference " + quotedKey;
    switch (*type) {
        case PrefType::Int: {
            const std::optional<int32_t> value = parseNumber<int32_t>(text);
            if (!value) return quotedKey + " holds a 32-bit whole number, not \"" + text + "\"";
            store.setInt(key, *value);
            break;
        }
        case PrefType::Float: {
            const std::optional<float> value = parseNumber<float>(text);
            if (!value) return quotedKey + " holds a number, not \"" + text + "\"";
            store.setFloat(key, *value);
            break;
        }
        // Text needs no parsing, so this case cannot refuse.
        case PrefType::String: store.setString(key, text); break;
    }
    return std::nullopt;
}

}  // namespace game::automation
