/*
 * Keeps preferences in memory as typed values by key, with a list of the entries changed since the
 * last clearPending(). The setters share set(), which marks and lists an entry; forEachPending()
 * walks that list without altering it, and load() stores values unmarked. Typed reads go through
 * find(), where a value of another type counts as missing, apart from a log line.
 */
#include "platform/core/MapStore.h"

#include "engine/Log.h"

namespace platform {

namespace {
template <class T>
constexpr std::string_view typeName() {
    if constexpr (std::is_same_v<T, int32_t>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else return "string";
}

/// The name of the type a value holds, for messages.
std::string_view typeNameOf(const PrefValue& value) {
    // decay_t strips the const reference, so that the exact type comparisons in typeName() match.
    return std::visit([](const auto& v) { return typeName<std::decay_t<decltype(v)>>(); }, value);
}

}  // namespace

template <class T>
const T* MapStore::find(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    if (const T* value = std::get_if<T>(&it->second.value)) return value;
    // The game uses one type per key, so a mismatch is a bug worth seeing; the caller gets its default.
    log_.error("preference \"" + it->first + "\" holds " + std::string(typeNameOf(it->second.value)) +
               " but was read as " + std::string(typeName<T>()) + "; using the default");
    return nullptr;
}

int32_t MapStore::getInt(std::string_view key, int32_t fallback) const {
    const int32_t* value = find<int32_t>(key);
    return value ? *value : fallback;
}

float MapStore::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string MapStore::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool MapStore::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void MapStore::setInt(std::string_view key, int32_t value) { set(key, value); }
void MapStore::setFloat(std::string_view key, float value) { set(key, value); }
void MapStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

// Setting "coins" to 5 and then to 7 lists it once, and a visit sees 7. The list holds iterators,
// so a listed entry must stay in the map.
void MapStore::set(std::string_view key, PrefValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    it->second.value = std::move(value);
    if (!it->second.pending) {
        it->second.pending = true;
        pending_.push_back(it);
    }
}

void MapStore::load(std::string key, PrefValue value) {
    entries_.insert_or_assign(std::move(key), Entry{std::move(value), false});
}

// Stops at the first visit that returns false; all entries stay pending, so the next walk starts
// over.
bool MapStore::forEachPending(const std::function<bool(const std::string&, const PrefValue&)>& visit) const {
    for (const auto& it : pending_)
        if (!visit(it->first, it->second.value)) return false;
    return true;
}

void MapStore::clearPending() {
    // A flag left set would keep set() from listing that entry's next change.
    for (const auto& it : pending_) it->second.pending = false;
    pending_.clear();
}

void MapStore::forEach(const std::function<void(const std::string&, const PrefValue&)>& visit) const {
    for (const auto& [key, entry] : entries_) visit(key, entry.value);
}

}  // namespace platform
