#pragma once
// The cash withdrawal pop-up: the balance, three tiers with their progress, six payment
// methods, and a tier 0 request that takes 1000 times the currency multiple from the balance
// and starts the stored step process (account entry, goals, queue). Closing it after a request
// opens the gift pop-up. The balance is play money: nothing is ever paid out.
#include <array>
#include <cstdint>
#include <string>

#include "cashout/WithdrawalPanel.h"

namespace game {

class PopMoneyPanel final : public WithdrawalPanel {
public:
    static constexpr const char* kPath = "Pops/PopMoneyPanel";

    // Template references of this panel only.
    engine::Weak<engine::GameObject> wrapPayType;                                      ///< the payment bar
    engine::Weak<engine::Image> googlePayBg, MasterCardPayBg, visaPayBg, amazonPayBg;  ///< buttons 2 to 5
    engine::Weak<engine::Text> PayNum;  ///< the amount on the later pages

    /// The current language's wallets on buttons 0 and 1.
    void initPayType() override;
    /// Also places the buttons for the method chosen.
    void selectPayType(int type) override;
    /// Tier 0 takes 1000 times the currency multiple from the balance.
    void selectCashOut(int type) override;
    /// The account entry's close control: back to the page of the current step.
    void closeEmail() { updateStep(); }
    void modifyEmail() override;
    void close() override;

    // The current tier's stored values.
    int32_t getCashOutStep() const { return storedStep(); }
    void enterNextStep() { addToStep(1); }
    void enterPreviousStep() { addToStep(-1); }
    void saveMoneyEmail(const std::string& email) { storeAccount(email); }
    std::string getMoneyEmail() const { return storedAccount(); }
    void saveMoneyTimestamp(int32_t ts) { storeTimestamp(ts); }
    int32_t getMoneyTimestamp() const { return storedTimestamp(); }
    /// 1000, 1500 or 2000 times the multiple for tier 0, 1 or 2; 0 for another tier.
    int getCashOutAmount() const;

    int cashOutType() const { return CashOutType; }
    bool requested() const { return hasWithdraw; }

private:
    std::string balanceText() const override;
    GameDataSave::WithdrawalTier* record() const override;
    int lastStep() const override { return kCashLastStep; }
    const StepGoal& goalOf(int step) const override;
    void layoutStep(int s) override;
    StoredValue<int32_t>& queueLength() const override;
    std::string_view queueColour() const override { return "#E3E6FF"; }

    void showTierProgress() override;
    void showEntryClose(bool on);
    /// The amount a request takes, as the pages show it.
    std::string requestAmountText() const;
    /// The six button backgrounds, 0 to 5.
    std::array<engine::Image*, 6> payButtons() const;

    int CashOutType = 0;
    bool hasWithdraw = false;
};

}  // namespace game
