#pragma once
// A cache keyed by text that forgets what has not been used for a while: drawn sprites and
// text stay ready while they are on screen, and what scrolled away or changed is let go.
// What is made or looked up while holding is kept, unused, until it is first used after.
// With a budget, entries also have a size, and what is not on screen is let go, the longest
// unused first, as soon as all together pass it: a still game draws no frames, so a closed
// pop-up's pictures would otherwise stay for as long as nothing moves.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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
    /// Stores `value`, which costs `bytes` of the budget.
    Value& put(const std::string& key, Value value, size_t bytes = 0) {
        Entry& entry = entries_[key];
        bytes_ = bytes_ - entry.bytes + bytes;
        entry.value = std::move(value);
        entry.bytes = bytes;
        entry.lastUsed = frame_;
        entry.held = holding_;
        return entry.value;
    }
    /// While on, entries found or put are held: prepared ahead for a later first use.
    void hold(bool on) { holding_ = on; }
    /// What is held for a first use that will not come is let go like any unused entry.
    void releaseHeld() {
        for (auto& [key, entry] : entries_) entry.held = false;
    }
    /// Calls `visit(value, bytes)` for every entry, which may change what the entry costs.
    template <class Visit>
    void visitAll(Visit visit) {
        for (auto& [key, entry] : entries_) {
            const size_t before = entry.bytes;
            visit(entry.value, entry.bytes);
            bytes_ = bytes_ - before + entry.bytes;
        }
    }
    /// Lets go at once of the entries whose value `gone` holds true of.
    template <class Predicate>
    void forget(Predicate gone) {
        eraseIf([&](const Entry& entry) { return gone(entry.value); });
    }
    /// Bytes all entries may take together before the unused ones go; 0: no budget.
    void setBudget(size_t bytes) { budget_ = bytes; }
    size_t bytes() const { return bytes_; }
    void endFrame() {
        keepWithinBudget();
        if (++frame_ % kSweepEvery != 0) return;
        eraseIf([&](const Entry& entry) { return frame_ - entry.lastUsed > kKeepFrames && !entry.held; });
    }
    /// Lets go at once of everything not held for a first use (a new scene begins).
    void keepOnlyHeld() {
        eraseIf([&](const Entry& entry) { return !entry.held; });
    }
    void clear() {
        entries_.clear();
        bytes_ = 0;
    }

private:
    struct Entry {
        Value value;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        bool held = false;
    };

    template <class Predicate>
    void eraseIf(Predicate gone) {
        std::erase_if(entries_, [&](const auto& item) {
            if (!gone(item.second)) return false;
            bytes_ -= item.second.bytes;
            return true;
        });
    }

    void keepWithinBudget() {
        if (budget_ == 0 || bytes_ <= budget_) return;
        std::vector<std::pair<uint64_t, const std::string*>> unused;
        for (const auto& [key, entry] : entries_)
            if (entry.lastUsed != frame_ && !entry.held && entry.bytes > 0) unused.emplace_back(entry.lastUsed, &key);
        std::ranges::sort(unused, {}, &decltype(unused)::value_type::first);
        for (const auto& [lastUsed, key] : unused) {
            if (bytes_ <= budget_) break;
            auto it = entries_.find(*key);
            bytes_ -= it->second.bytes;
            entries_.erase(it);  // `key` points into this entry: not used after
        }
    }

    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
    bool holding_ = false;
    size_t budget_ = 0;
    size_t bytes_ = 0;
};

}  // namespace platform::media
