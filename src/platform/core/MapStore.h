#pragma once
// A preference store whose reads and writes go to an in-memory map. It remembers which keys
// changed since the last successful flush; subclasses decide where flush() takes them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/PreferenceStore.h"

namespace engine {
class Log;
}

namespace platform {

class MapStore : public PreferenceStore {
public:
    int32_t getInt(std::string_view key, int32_t fallback) const override;
    float getFloat(std::string_view key, float fallback) const override;
    std::string getString(std::string_view key, std::string_view fallback) const override;
    bool has(std::string_view key) const override;

    void setInt(std::string_view key, int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    void forEach(const std::function<void(const std::string&, const PrefValue&)>& visit) const override;

    /// Keys changed since the last successful flush.
    size_t pendingCount() const { return pending_.size(); }

protected:
    explicit MapStore(engine::Log& log) : log_(log) {}

    /// Fills the map from storage; loaded values are not pending.
    void load(std::string key, PrefValue value);
    /// Visits the changed entries in the order they were first changed, until `visit` says false;
    /// true when every entry was visited.
    bool forEachPending(const std::function<bool(const std::string&, const PrefValue&)>& visit) const;
    /// Called once the pending entries are safely stored.
    void clearPending();
    engine::Log& log() const { return log_; }

private:
    struct Entry {
        PrefValue value;
        bool pending = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, PrefValue value);

    engine::Log& log_;
    Entries entries_;
    std::vector<Entries::iterator> pending_;
};

}  // namespace platform
