#pragma once
// The merges whose flight has not landed yet. The board changed when each merge began; what
// is still to come is its picture (the absorbed card flying, the kept card showing its old
// value) and the passes waiting for it: a card kept by a merge in flight is paired again only
// once that merge has landed.
#include <functional>
#include <map>
#include <vector>

#include "board/BoardModel.h"

namespace game {

class MergeFlights {
public:
    using Pass = std::function<void()>;

    void begin(CardId kept) { ++flying_[kept]; }
    /// Whether `card` is kept by a merge still in flight.
    bool inFlight(CardId card) const { return flying_.count(card) != 0; }
    bool inFlight(const BoardCard& upper, const BoardCard& lower) const {
        return inFlight(upper.id) || inFlight(lower.id);
    }
    /// Runs `pass` when the next merge keeping `card` lands.
    void waitFor(CardId card, Pass pass) { waiting_[card].push_back(std::move(pass)); }
    /// A merge keeping `kept` has landed; returns the passes that waited for it.
    std::vector<Pass> land(CardId kept);

private:
    std::map<CardId, int> flying_;
    std::map<CardId, std::vector<Pass>> waiting_;
};

}  // namespace game
