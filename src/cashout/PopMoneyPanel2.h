#pragma once
// The card-paid withdrawal pop-up: three tiers of 10, 30 and 50 cards of 2048, a request that
// costs 10 cards, then a shorter stored step process (account entry, a fixed wait, a streak of
// seven qualifying days, a queue). The stored names speak of coins; the panel pays in cards.
// Like the cash panel it is play only: nothing is ever paid out.
#include <cstdint>
#include <string>

#include "cashout/WithdrawalPanel.h"

namespace game {

class PopMoneyPanel2 final : public WithdrawalPanel {
public:
    static constexpr const char* kPath = "Pops/PopMoneyPanel2";
    /// The 2048 cards each tier's row asks for and fills toward.
    static constexpr int kRowGoals[kTiers] = {10, 30, 50};

    // Template references of this panel only.
    engine::Weak<engine::GameObject> payTypeTag, payType2Tag;  ///< marks the chosen one of the two buttons
    engine::Weak<engine::Text> CashOutCoin;                    ///< part of the template, left alone

    /// The logos of the two payment buttons, by this panel's own language test.
    void initPayType() override;
    /// Method 0, or the second button for any other.
    void selectPayType(int type) override;
    /// Tier 0 takes 10 cards of 2048.
    void selectCashOut(int type) override;
    void modifyEmail() override;

    // The current tier's stored values.
    int32_t getCoinOutStep() const { return storedStep(); }
    void enterNextStep() { addToStep(1); }
    void enterPreviousStep() { addToStep(-1); }
    void saveCoinEmail(const std::string& email) { storeAccount(email); }
    std::string getCoinEmail() const { return storedAccount(); }
    void saveCoinTimestamp(int32_t ts) { storeTimestamp(ts); }
    int32_t getCoinTimestamp() const { return storedTimestamp(); }
    /// 6800, 12800 or 17800 for tier 0, 1 or 2; 0 for another tier.
    int getCoinOutAmount() const;
    /// The coins of the stored conversion tier (ConvertIndex).
    static int getConvertCoin();

    int coinOutType() const { return CoinOutType; }

private:
    std::string balanceText() const override { return std::to_string(GameDataSave::instance().CardAmount.get()); }
    GameDataSave::WithdrawalTier* record() const override;
    int lastStep() const override { return kCoinLastStep; }
    const StepGoal& goalOf(int step) const override { return coinStepGoal(step); }
    void layoutStep(int s) override;
    StoredValue<int32_t>& queueLength() const override;
    std::string_view queueColour() const override { return "#86D5B5"; }
    void onQueueVisit(int32_t ahead, int64_t reduce) override;

    void showTierProgress() override;

    int CoinOutType = 0;
};

}  // namespace game
