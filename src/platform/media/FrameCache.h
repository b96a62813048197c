#pragma once
// A cache keyed by text that forgets what has not been used for a while: drawn sprites and
// text stay ready while they are on screen, and what scrolled away or changed is let go.
// What is made or looked up while holding is kept, unused, until it is first used after.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform::media {

template <class Value>
class FrameCache {
public:
    /// Frames an entry may stay unused before it is let go.
    static constexpr uint64_t kKeepFrames = 600;
    static constexpr uint64_t kSweepEvery = 120;

    /// The value under `key`, marked used this frame; null when absent.
    Value* find(const std::string& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = frame_;
        it->second.held = holding_;
        return &it->second.value;
    }
    Value& put(const std::string& key, Value value) {
        Entry& entry = entries_[key];
        entry.value = std::move(value);
        entry.lastUsed = frame_;
        entry.held = holding_;
        return entry.value;
    }
    /// While on, entries found or put are held: prepared ahead for a later first use.
    void hold(bool on) { holding_ = on; }
    void endFrame() {
        if (++frame_ % kSweepEvery != 0) return;
        std::erase_if(entries_, [&](const auto& item) {
            return frame_ - item.second.lastUsed > kKeepFrames && !item.second.held;
        });
    }
    /// Lets go at once of everything not used this frame.
    void keepOnlyThisFrame() {
        std::erase_if(entries_, [&](const auto& item) { return item.second.lastUsed != frame_ && !item.second.held; });
    }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Value value;
        uint64_t lastUsed = 0;
        bool held = false;
    };
    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
    bool holding_ = false;
};

}  // namespace platform::media
