/*
 * Counts a landed merge off its kept card and hands the waiting passes to the caller, which must
 * run them.
 */
#include "board/MergeFlights.h"

namespace game {

std::vector<MergeFlights::Pass> MergeFlights::land(CardId kept) {
    // The entry goes at zero because inFlight tests only for its presence.
    if (auto it = flying_.find(kept); it != flying_.end() && --it->second == 0) flying_.erase(it);
    std::vector<Pass> passes;
    if (auto it = waiting_.find(kept); it != waiting_.end()) {
        passes = std::move(it->second);
        waiting_.erase(it);
    }
    return passes;
}

}  // namespace game
