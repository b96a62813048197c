#pragma once
// One stored preference seen as a typed value: every read goes to the store (no cache, so a
// write made anywhere shows at once), every assignment writes the store at once.
//   data.MoneyAmount = data.MoneyAmount + 0.5f;
//   data.Count2048.add(1);  // counters: held at the int32_t limits, never wrapped
#include <concepts>
#include <string>

#include "engine/Random.h"
#include "platform/core/PreferenceStore.h"
#include "state/Saturating.h"
#include "state/StoredKeys.h"

namespace game {

/// What stored values read and write through: the store, and the random source that draws the
/// default of a key with a random span.
struct StoreAccess {
    platform::PreferenceStore& store;
    engine::Random& random;
};

template <class T>
class StoredValue {
public:
    StoredValue(const StoreAccess& access, const StoredKey& key)
        : store_(access.store), random_(access.random), key_(key) {}
    StoredValue(const StoredValue&) = delete;

    /// The stored value, or the key's default when it is absent.
    T get() const {
        if constexpr (std::is_same_v<T, int32_t>) {
            // Drawn only while absent, so a stored value costs the run's random sequence nothing.
            if (key_.randomSpan > 0 && !store_.has(key_.key))
                return key_.intDefault + random_.range(0, key_.randomSpan);
            return store_.getInt(key_.key, key_.intDefault);
        } else if constexpr (std::is_same_v<T, float>) {
            return store_.getFloat(key_.key, key_.floatDefault);
        } else {
            return store_.getString(key_.key, key_.textDefault);
        }
    }
    operator T() const { return get(); }

    StoredValue& operator=(const T& value) {
        if constexpr (std::is_same_v<T, int32_t>) store_.setInt(key_.key, value);
        else if constexpr (std::is_same_v<T, float>) store_.setFloat(key_.key, value);
        else store_.setString(key_.key, value);
        return *this;
    }
    /// Raises (or lowers) a stored counter by `delta`, held at the int32_t limits; the new value.
    T add(int32_t delta) requires std::same_as<T, int32_t> {
        const int32_t raised = saturatingAdd(get(), delta);
        *this = raised;
        return raised;
    }
    /// Copies the other property's value, not its binding.
    StoredValue& operator=(const StoredValue& other) { return *this = other.get(); }

    /// Texts compare as texts; numbers compare through the conversion above.
    friend bool operator==(const StoredValue& stored, const std::string& text) requires std::same_as<T, std::string> {
        return stored.get() == text;
    }

    std::string_view key() const { return key_.key; }
    /// Whether the key is in the store (the default is not).
    bool isStored() const { return store_.has(key_.key); }

private:
    platform::PreferenceStore& store_;
    engine::Random& random_;
    const StoredKey& key_;
};

}  // namespace game
