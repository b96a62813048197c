/*
 * Turns two stored balances into amounts per source by comparing each look with the one before.
 * start() sets the baseline, observe() books the differences and addTo() adds the running totals
 * to a sample; neither start() nor addTo() clears them.
 */
#include "sim/EconomyLedger.h"

#include <array>
#include <utility>

#include "platform/core/PreferenceStore.h"

namespace game::sim {

namespace {
double storedCash(const platform::PreferenceStore& store) { return store.getFloat("paypal_amount", 0); }
double storedCoins(const platform::PreferenceStore& store) { return store.getInt("money_amount", 0); }
}  // namespace

Source EconomyLedger::sourceOf(const std::string& panelClass) {
    static const std::array<std::pair<const char*, Source>, 9> sources{{
        {"PopFlyMoney", Source::Merge},
        {"PopMergePanel", Source::Merge},
        {"PopMergePanelCoin", Source::Merge},
        {"PopMerge2048Success", Source::Merge},
        {"PopMergeSlot", Source::Slot},
        {"PopCheckInPanel", Source::CheckIn},
        {"PopGiveMoney", Source::Gift},
        {"PopGiveMoney200", Source::Gift},
        {"PopLotteryPanel", Source::Lottery},
    }};
    for (const auto& [name, source] : sources)
        if (panelClass == name) return source;
    return Source::Other;
}

// Call before the first observe(), or the whole stored balance would be booked as a gain from
// zero.
void EconomyLedger::start(const platform::PreferenceStore& store) {
    cash_ = storedCash(store);
    coins_ = storedCoins(store);
}

void EconomyLedger::observe(const platform::PreferenceStore& store, const std::string& topPanel) {
    // A payout seen just after its pop-up closed still belongs to that pop-up.
    const Source source = topPanel.empty() ? sourceOf(previousTop_) : sourceOf(topPanel);
    // Must follow the choice of source, which needs the old value. An empty name is stored too, so
    // the closed pop-up is credited for one look and later changes go to Other.
    previousTop_ = topPanel;
    const double cash = storedCash(store);
    const double coins = storedCoins(store);
    // A fall from 10 to 4 books 6, a positive amount, as withdrawn. Just the net change between
    // two looks is seen.
    if (cash < cash_) booked_[static_cast<size_t>(Metric::CashWithdrawn)] += cash_ - cash;
    else booked_[static_cast<size_t>(cashMetric(source))] += cash - cash_;
    // Signed, unlike cash: a fall of 3 coins books -3 to the current source.
    booked_[static_cast<size_t>(coinMetric(source))] += coins - coins_;
    cash_ = cash;
    coins_ = coins;
}

void EconomyLedger::addTo(Sample& sample) const {
    for (size_t i = 0; i < sample.size(); ++i) sample[i] += booked_[i];
}

}  // namespace game::sim
