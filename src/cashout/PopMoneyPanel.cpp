/*
 * Runs the cash withdrawal pop-up: it shows the money balance against three goals, stores the
 * payment method chosen and takes a request's cost from the balance. A request sets CashOutType
 * before its step process begins, and record() follows that index to the stored tier. Amounts are
 * base numbers times the current language's multiple, worked out afresh at each call. As steps
 * change, layoutStep decides which payment parts show, and close() leads on to the gift pop-up
 * once a request has been paid for.
 */
#include "cashout/PopMoneyPanel.h"

#include "cashout/LanguageUtil.h"
#include "cashout/PayMethods.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screen/ImageUtils.h"
#include "state/GameDataSave.h"
#include "state/Services.h"
#include "ui/PanelManager.h"

namespace game {

namespace {
/// A request always costs the tier 0 amount.
constexpr int kRequestBase = 1000;
/// The amounts the three rows show and fill toward.
constexpr int kRowGoals[PopMoneyPanel::kTiers] = {1000, 2000, 5000};
/// What getCashOutAmount gives per tier.
constexpr int kTierAmounts[PopMoneyPanel::kTiers] = {1000, 1500, 2000};
/// Button x on the payment bar, 0 to 5; button 1 moves left when a shared method is chosen.
constexpr float kButtonX[PayMethods::kCount] = {150, 500, 650, 900, 1150, 1400};
constexpr float kButton1XBesideShared = 400;
constexpr float kLaterHeight = 1300;
constexpr const char* kGiftPath = "Pops/PopGiveMoney";
}  // namespace

// --- Tier rows ------------------------------------------------------------------------------

std::string PopMoneyPanel::balanceText() const {
    return LanguageUtil::formatRmbAmount(GameDataSave::instance().MoneyAmount, 2);
}

void PopMoneyPanel::showTierProgress() {
    const float money = GameDataSave::instance().MoneyAmount;
    const int m = LanguageUtil::getRmbMultiple();
    for (int tier = 0; tier < kTiers; ++tier) {
        engine::GameObject* row = tierRow(tier);
        if (!row) continue;
        // The goal is in the current currency: tier 1 is 2000 in dollars and 10000000 in rupiah,
        // where the multiple is 5000. Even the highest, 25000000, fits an int.
        const int goal = kRowGoals[tier] * m;
        if (auto* amount = row->find("Text"))
            setText(amount->getComponent<engine::Text>(), LanguageUtil::formatRmbAmount(static_cast<float>(goal), 0));
        // The fraction is passed on unclamped: 1500 dollars against the first goal gives 1.5 and
        // the text "1500.00/1000".
        setRowProgress(*row, money / static_cast<float>(goal),
                       LanguageUtil::fixedText(money, 2) + "/" + std::to_string(goal));
    }
}

// --- Payment methods ------------------------------------------------------------------------

void PopMoneyPanel::initPayType() {
    // Only these two depend on the language; methods 2 to 5 have the same names everywhere, so
    // their logos need no update.
    updateImage(payType, PayMethods::largeLogo(methodName(0)));
    updateImage(payType2, PayMethods::largeLogo(methodName(1)));
}

// The order must follow the method indexes, since selectPayType uses one position for the method,
// its button and its kButtonX entry. An entry may be null, and the loop there skips it.
std::array<engine::Image*, 6> PopMoneyPanel::payButtons() const {
    return {payTypeBg.get(),       payType2Bg.get(), googlePayBg.get(),
            MasterCardPayBg.get(), visaPayBg.get(),  amazonPayBg.get()};
}

void PopMoneyPanel::selectPayType(int type) {
    log().info("pay type:" + std::to_string(type));
    GameDataSave::instance().MoneyPayType = type;
    mPayType = type;
    // An invalid type leaves the buttons as they were. It has been stored by now, which is why
    // layoutStep tests the stored value again before it picks a logo.
    if (!PayMethods::valid(type)) return;
    const auto buttons = payButtons();
    for (int i = 0; i < PayMethods::kCount; ++i) {
        engine::Image* background = buttons[i];
        if (!background) continue;
        ImageUtils::UpdateImage(background, i == type ? spPayBgSelect : spPayBgNormal);
        // Button 1 stands at 400 while a method from 2 to 5 is chosen and returns to 500 for 0 or
        // 1. Setting every x on each call makes the result independent of the previous choice.
        const float x = i == 1 && type >= 2 ? kButton1XBesideShared : kButtonX[i];
        background->transform().setAnchoredPosition({x, 0});
        if (engine::GameObject* logo = background->gameObject().find("Image"))
            logo->transform().setAnchoredPosition({0, 0});
    }
}

// --- The request ----------------------------------------------------------------------------

void PopMoneyPanel::selectCashOut(int type) {
    log().info("cash out:" + std::to_string(type));
    // Comes before any change here, so a refused request costs nothing and leaves CashOutType
    // alone.
    if (refuseRequest(type)) return;
    GameDataSave& data = GameDataSave::instance();
    // The balance pays the whole amount or nothing, so it never goes below zero.
    const int m = LanguageUtil::getRmbMultiple();
    // The tier plays no part in the cost: with a multiple of 10, each request takes 10000.
    const float cost = static_cast<float>(kRequestBase * m);
    // The negated test also refuses a NaN balance, for which every comparison is false; a plain
    // "less than" would let it through.
    if (!(data.MoneyAmount >= cost)) {
        toast("Insufficient balance");
        return;
    }
    hasWithdraw = true;
    data.MoneyAmount = data.MoneyAmount - cost;
    // Must be set before beginRequest, because record() finds the stored tier through it;
    // otherwise the request could land on the tier used before.
    CashOutType = type;
    beginRequest(Services::current().settings.cashOutEventToken);
}

// --- Steps ----------------------------------------------------------------------------------

GameDataSave::WithdrawalTier* PopMoneyPanel::record() const {
    // The bound is the size of the stored array, not the number of rows shown. Outside it there is
    // no record, and callers get null.
    if (CashOutType < 0 || CashOutType >= GameDataSave::kWithdrawalTiers) return nullptr;
    return &GameDataSave::instance().CashTiers[CashOutType];
}

const StepGoal& PopMoneyPanel::goalOf(int step) const {
    return cashStepGoal(step, GameDataSave::instance().IsNature == 1);
}

StoredValue<int32_t>& PopMoneyPanel::queueLength() const { return GameDataSave::instance().money1000Remain; }

void PopMoneyPanel::layoutStep(int s) {
    layoutSharedParts(s, kLaterHeight);
    const bool entry = s == 1;
    setImageActive(payTypeBg, !entry);
    setImageActive(payType2Bg, !entry);
    setActive(wrapPayType, !entry);
    // Videos count only toward the goals of an attributed install.
    const bool videoGoals = GameDataSave::instance().IsNature == 1;
    for (int goalPage : {3, 4})
        if (engine::GameObject* video = pageObject(goalPage, "CashOut")) video->setActive(videoGoals);
    const int stored = GameDataSave::instance().MoneyPayType;
    // Step 1 is the account entry and uses the large logo; later steps use the small one. Step 0
    // takes neither branch, so its amount and logo are not touched here.
    if (entry) {
        if (PayMethods::valid(stored)) updateImage(EmailImageBg, PayMethods::largeLogo(methodName(stored)));
        setText(cashOutAmount, "Cash Out:" + requestAmountText());
        showEntryClose(false);  // the first entry cannot be dismissed
    } else if (s > 1) {
        setText(PayNum, requestAmountText());
        if (PayMethods::valid(stored)) updateImage(PayTypeImage, PayMethods::smallLogo(methodName(stored)));
    }
}

// --- Account change and closing -------------------------------------------------------------

void PopMoneyPanel::modifyEmail() {
    // Undoes what layoutStep does for the first entry: here the player is changing an existing
    // account and may back out, and closeEmail then returns to the current step's page.
    showEntryClose(true);
    setActive(wrapPayType, false);
    openAccountEdit();
    // This view has logos for the two wallets only.
    updateImage(EmailImageBg, PayMethods::largeLogo(methodName(GameDataSave::instance().MoneyPayType == 0 ? 0 : 1)));
    setText(cashOutAmount, "Cash Out:" + requestAmountText());
}

void PopMoneyPanel::showEntryClose(bool on) {
    if (engine::GameObject* closeEntry = pageObject(1, "Close")) closeEntry->setActive(on);
}

std::string PopMoneyPanel::requestAmountText() const {
    return LanguageUtil::formatRmbAmount(static_cast<float>(kRequestBase * LanguageUtil::getRmbMultiple()), 2);
}

void PopMoneyPanel::close() {
    Hide();
    if (hasWithdraw) PanelManager::Instance().Show<PanelBase>(kGiftPath, UIType::Normal);
}

int PopMoneyPanel::getCashOutAmount() const {
    if (CashOutType < 0 || CashOutType >= kTiers) return 0;
    // These amounts differ from the row goals: tier 1 with a multiple of 2 gives 3000, while its
    // row fills toward 4000.
    return kTierAmounts[CashOutType] * LanguageUtil::getRmbMultiple();
}

}  // namespace game
