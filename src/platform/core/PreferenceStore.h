#pragma once
// The persistent key-value store of 32-bit ints, 32-bit floats and texts. Reads come from
// memory; writes reach memory at once and disk at the next flush (once per frame and at exit).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PrefValue = std::variant<int32_t, float, std::string>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    /// The stored value, or `fallback` when the key is absent or holds another type.
    virtual int32_t getInt(std::string_view key, int32_t fallback) const = 0;
    virtual float getFloat(std::string_view key, float fallback) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback) const = 0;
    virtual bool has(std::string_view key) const = 0;

    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    /// Writes every change since the last flush in one transaction. False when the disk refused;
    /// the changes stay pending and the next flush tries again.
    virtual bool flush() = 0;

    /// Why the last flush could not save, for the player to see; empty while saving works.
    virtual std::optional<std::string> writeProblem() const { return std::nullopt; }

    /// Every stored key and value, in key order (for the automation dump).
    virtual void forEach(const std::function<void(const std::string&, const PrefValue&)>& visit) const = 0;
};

}  // namespace platform
