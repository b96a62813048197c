#pragma once
// Books every change of the cash and coin balances to the pop-up that caused it: the pop-up
// on top when the change is seen, or the one on top at the look before when it pays as it
// closes. A fall of the cash balance is a withdrawal.
#include <string>

#include "sim/PlayerResult.h"

namespace platform {
class PreferenceStore;
}

namespace game::sim {

class EconomyLedger {
public:
    /// The source a pop-up class pays as; Other for the board and anything unknown.
    static Source sourceOf(const std::string& panelClass);

    /// Starts from the balances in `store` now.
    void start(const platform::PreferenceStore& store);
    /// Books what changed since the last look; `topPanel` is the class on top, empty for none.
    void observe(const platform::PreferenceStore& store, const std::string& topPanel);
    /// Adds the booked amounts to `sample`.
    void addTo(Sample& sample) const;

    double cash() const { return cash_; }
    double coins() const { return coins_; }

private:
    double cash_ = 0;
    double coins_ = 0;
    std::string previousTop_;  ///< the pop-up on top at the last look
    Sample booked_{};
};

}  // namespace game::sim
