/*
 * Tracks ad requests from opening to outcome and reports those that changed since the last read. A
 * request starts as pending and is settled at most once. Opening another of the same format
 * settles the earlier one as replaced, so a format has one pending entry at most, and that is how
 * settle finds its target without an id.
 */
#include "screen/AdRequestLedger.h"

#include <algorithm>
#include <utility>

namespace game {

const char* outcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Pending: return "pending";
        case AdOutcome::Completed: return "completed";
        case AdOutcome::NoAd: return "no ad";
        case AdOutcome::ClosedEarly: return "closed early";
        case AdOutcome::DisplayFailed: return "display failed";
        case AdOutcome::Replaced: return "replaced";
    }
    return "pending";
}

AdRequestLedger::Entry* AdRequestLedger::pending(platform::AdFormat format) {
    for (Entry& entry : entries_)
        if (entry.record.format == format && entry.record.outcome == AdOutcome::Pending) return &entry;
    return nullptr;
}

void AdRequestLedger::open(platform::AdFormat format, std::string tag) {
    settle(format, AdOutcome::Replaced);
    entries_.push_back({{format, std::move(tag), AdOutcome::Pending}, true});
    dropOldSettled();
}

// Does nothing when the format has no pending request, so the first outcome stands: after
// Completed, a late ClosedEarly is ignored.
void AdRequestLedger::settle(platform::AdFormat format, AdOutcome outcome) {
    if (Entry* entry = pending(format)) {
        entry->record.outcome = outcome;
        entry->changed = true;
    }
}

// Reading clears the mark, so a request opened and settled between two reads is reported once,
// with its final outcome. Pending ones stay to be reported again when they settle.
std::vector<AdRequestRecord> AdRequestLedger::takeChanged() {
    std::vector<AdRequestRecord> changed;
    for (Entry& entry : entries_)
        if (std::exchange(entry.changed, false)) changed.push_back(entry.record);
    // Settled and read: nothing more can happen to it.
    std::erase_if(entries_, [](const Entry& e) { return !e.changed && e.record.outcome != AdOutcome::Pending; });
    return changed;
}

// Leaves the change marks alone, so it doesn't affect what takeChanged reports next.
std::vector<AdRequestRecord> AdRequestLedger::records() const {
    std::vector<AdRequestRecord> all;
    for (const Entry& entry : entries_) all.push_back(entry.record);
    return all;
}

void AdRequestLedger::dropOldSettled() {
    while (entries_.size() > kMaxKept) {
        // New entries go to the back, so the first settled one found is the oldest; pending ones
        // are passed over, since settle still needs them.
        auto oldest = std::find_if(entries_.begin(), entries_.end(),
                                   [](const Entry& e) { return e.record.outcome != AdOutcome::Pending; });
        if (oldest == entries_.end()) return;  // at most one pending per format: cannot happen
        entries_.erase(oldest);
    }
}

}  // namespace game
