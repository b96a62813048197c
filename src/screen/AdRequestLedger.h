#pragma once
// What became of each ad request (for the automation driver's dump): made, then settled one
// way, or replaced by the next request of its kind. Only what changed since the last read is
// handed out; settled requests nobody reads are dropped after a while.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/AdMediation.h"

namespace game {

enum class AdOutcome {
    Pending,        ///< asked, not settled yet (on the other phone, for ever)
    Completed,      ///< its callback ran: the reward was earned or the interstitial is done
    NoAd,           ///< a rewarded request with no ad ready: the player saw "AD loading..."
    ClosedEarly,    ///< a rewarded ad closed before its end: no reward
    DisplayFailed,  ///< a rewarded ad that could not be shown: no reward
    Replaced,       ///< a newer request of the same kind took its callbacks
};

const char* outcomeName(AdOutcome outcome);

struct AdRequestRecord {
    platform::AdFormat format;
    std::string tag;
    AdOutcome outcome = AdOutcome::Pending;
};

class AdRequestLedger {
public:
    /// Unread records kept at most; a run nobody reads (the window) stays small.
    static constexpr size_t kMaxKept = 256;

    /// A new request of `format`; the pending one of that format, if any, is replaced.
    void open(platform::AdFormat format, std::string tag);
    /// Settles the pending request of `format`; nothing when none is pending.
    void settle(platform::AdFormat format, AdOutcome outcome);
    /// The requests made or settled since the last call, oldest first.
    std::vector<AdRequestRecord> takeChanged();
    /// Every request kept: those not read yet, and the pending ones.
    std::vector<AdRequestRecord> records() const;

private:
    struct Entry {
        AdRequestRecord record;
        bool changed = true;
    };
    Entry* pending(platform::AdFormat format);
    void dropOldSettled();

    std::vector<Entry> entries_;
};

}  // namespace game
