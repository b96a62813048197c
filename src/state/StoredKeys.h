#pragma once
// The one list of preference keys the game stores: each key with its type and default. The
// state object's properties and the automation driver's typed `pref` command both read it.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "state/DateText.h"

namespace game {

enum class PrefType { Int, Float, String };

struct StoredKey {
    std::string_view key;
    PrefType type;
    int32_t intDefault = 0;
    /// When above 0, an absent key reads as intDefault plus a fresh draw from [0, randomSpan).
    int32_t randomSpan = 0;
    float floatDefault = 0.f;
    std::string_view textDefault = {};
};

namespace stored_keys {
constexpr StoredKey intKey(std::string_view key, int32_t fallback = 0) { return {key, PrefType::Int, fallback}; }
constexpr StoredKey randomIntKey(std::string_view key, int32_t base, int32_t span) {
    return {key, PrefType::Int, base, span};
}
constexpr StoredKey floatKey(std::string_view key) { return {key, PrefType::Float}; }
constexpr StoredKey textKey(std::string_view key) { return {key, PrefType::String}; }
constexpr StoredKey dateKey(std::string_view key) { return {key, PrefType::String, 0, 0, 0.f, kMinimumDateText}; }
}  // namespace stored_keys

inline constexpr StoredKey kStoredKeys[] = {
    stored_keys::floatKey("paypal_amount"),
    stored_keys::intKey("money_amount"),
    stored_keys::intKey("card_amount"),
    stored_keys::intKey("pending_card_amount"),
    stored_keys::intKey("count2048"),
    stored_keys::intKey("lastMaxCard"),
    stored_keys::textKey("cardHistory"),
    stored_keys::intKey("initCard"),
    stored_keys::intKey("guideStep"),
    stored_keys::intKey("FirstInterstitial"),
    stored_keys::intKey("firstMoneyReward"),
    stored_keys::intKey("firstCoinReward"),
    stored_keys::intKey("firstLotteryReward"),
    stored_keys::intKey("siginTimes"),
    stored_keys::dateKey("SiginDataTime"),
    stored_keys::intKey("ContinuousEntryDays"),
    stored_keys::intKey("Today2048Num"),
    stored_keys::intKey("ContinuousNewDay"),
    stored_keys::dateKey("ContinuousEntryTime"),
    stored_keys::dateKey("ContinuousSaveToday"),
    stored_keys::intKey("startTime"),
    stored_keys::intKey("hasInitDavuda"),
    stored_keys::intKey("videoCount"),
    stored_keys::floatKey("LTV"),
    stored_keys::intKey("NumType", 1),
    stored_keys::intKey("isNature"),
    stored_keys::intKey("stepVideos"),
    stored_keys::intKey("moneyPayType"),
    stored_keys::intKey("cash1000Step"),
    stored_keys::intKey("cash1500Step"),
    stored_keys::intKey("cash2000Step"),
    stored_keys::textKey("money1000Email"),
    stored_keys::textKey("money1500Email"),
    stored_keys::textKey("money2000Email"),
    stored_keys::intKey("money1000ts"),
    stored_keys::intKey("money1500ts"),
    stored_keys::intKey("money2000ts"),
    stored_keys::randomIntKey("money1000Remain", 89868, 500),
    stored_keys::randomIntKey("coin1000Remain", 18478, 500),
    stored_keys::intKey("convertIndex"),
    stored_keys::intKey("coin6800Step"),
    stored_keys::intKey("coin12800Step"),
    stored_keys::intKey("coin17800Step"),
    stored_keys::intKey("coin6800ts"),
    stored_keys::intKey("coin12800ts"),
    stored_keys::intKey("coin17800ts"),
    stored_keys::textKey("coin6800Email"),
    stored_keys::textKey("coin12800Email"),
    stored_keys::textKey("coin17800Email"),
    // Read and written by the audio and settings code directly, not through a property.
    stored_keys::intKey("music_on", 1),
    stored_keys::intKey("sound_on", 1),
    // The window's place and size in the window system's coordinates, and whether it fills
    // the screen; kept by the desktop front end.
    stored_keys::intKey("windowX"),
    stored_keys::intKey("windowY"),
    stored_keys::intKey("windowWidth"),
    stored_keys::intKey("windowHeight"),
    stored_keys::intKey("windowFullscreen"),
};

template <class T>
constexpr PrefType prefTypeOf() {
    if constexpr (std::is_same_v<T, int32_t>) return PrefType::Int;
    else if constexpr (std::is_same_v<T, float>) return PrefType::Float;
    else {
        static_assert(std::is_same_v<T, std::string>, "stored values are int32_t, float or std::string");
        return PrefType::String;
    }
}

/// The row index of `key`, or -1 when the game does not store it. (An index, not a pointer:
/// GCC's sanitizer builds cannot compare pointers with null while compiling.)
constexpr int storedKeyIndex(std::string_view key) {
    for (size_t i = 0; i < std::size(kStoredKeys); ++i)
        if (kStoredKeys[i].key == key) return static_cast<int>(i);
    return -1;
}

/// The row of `key`, checked while compiling: an unknown key or another type does not build.
template <class T>
consteval const StoredKey& storedKey(std::string_view key) {
    const int index = storedKeyIndex(key);
    if (index < 0) throw "not a stored key";
    if (kStoredKeys[index].type != prefTypeOf<T>()) throw "the stored key has another type";
    return kStoredKeys[index];
}

}  // namespace game
