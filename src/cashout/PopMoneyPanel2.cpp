/*
 * Runs the card-paid withdrawal pop-up: the stored card count fills three tier rows and pays for
 * requests, at ten cards whatever the tier. A request sets CoinOutType before its step process
 * begins, and record() follows that index to the stored tier. The step pages take their logo from
 * the language's first wallet. The coin tables only answer the getters at the end and have no part
 * in a request's cost.
 */
#include "cashout/PopMoneyPanel2.h"

#include <iterator>

#include "cashout/LanguageUtil.h"
#include "cashout/PayMethods.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screen/ImageUtils.h"
#include "state/GameDataSave.h"
#include "state/Services.h"

namespace game {

namespace {
constexpr int kCardsPerRequest = 10;
constexpr int kTierCoins[PopMoneyPanel2::kTiers] = {6800, 12800, 17800};
constexpr int kConvertCoins[] = {50000, 100000, 150000, 200000, 300000, 400000};
constexpr int kConvertCoinsAbove = 500000;
constexpr float kLaterHeight = 1100;
}  // namespace

// --- Tier rows ------------------------------------------------------------------------------

void PopMoneyPanel2::showTierProgress() {
    const int cards = GameDataSave::instance().CardAmount;
    // Built once, since the logo depends on the language and not on the tier.
    const std::string tag = PayMethods::smallLogo(methodName(0));
    for (int tier = 0; tier < kTiers; ++tier) {
        engine::GameObject* row = tierRow(tier);
        if (!row) continue;
        // Both sides are cast because integer division would give 0 until the goal is reached: 7
        // cards of 10 must give 0.7.
        setRowProgress(*row, static_cast<float>(cards) / static_cast<float>(kRowGoals[tier]),
                       std::to_string(cards) + "/" + std::to_string(kRowGoals[tier]));
        if (auto* payTag = row->find("PayTag")) updateImage(payTag->getComponent<engine::Image>(), tag);
    }
}

// --- Payment methods ------------------------------------------------------------------------

void PopMoneyPanel2::initPayType() {
    // The language is read once so that both logos come from the same row. coinButtonName has its
    // own table, so these can differ from methodName(0) and methodName(1).
    const std::string language = LanguageUtil::currentLanguage();
    updateImage(payType, PayMethods::largeLogo(PayMethods::coinButtonName(0, language)));
    updateImage(payType2, PayMethods::largeLogo(PayMethods::coinButtonName(1, language)));
}

void PopMoneyPanel2::selectPayType(int type) {
    log().info("pay type:" + std::to_string(type));
    // The cash panel reads and writes this same stored value, so a choice made here carries over
    // to it.
    GameDataSave::instance().MoneyPayType = type;
    mPayType = type;
    // There are only two highlights: 0 marks the first button and any other value the second, so
    // exactly one of them is marked.
    const bool first = type == 0;
    ImageUtils::UpdateImage(payTypeBg.get(), first ? spPayBgSelect : spPayBgNormal);
    ImageUtils::UpdateImage(payType2Bg.get(), first ? spPayBgNormal : spPayBgSelect);
    setActive(payTypeTag, first);
    setActive(payType2Tag, !first);
}

// --- The request ----------------------------------------------------------------------------

void PopMoneyPanel2::selectCashOut(int type) {
    log().info("cash out:" + std::to_string(type));
    if (refuseRequest(type)) return;
    GameDataSave& data = GameDataSave::instance();
    // Tested before anything is written: 9 cards bring only the message, while 12 leave 2 and
    // start the request.
    if (data.CardAmount < kCardsPerRequest) {
        toast("2048 cards not enough");
        return;
    }
    // Must precede beginRequest, because record() picks the stored tier by this index.
    CoinOutType = type;
    data.CardAmount = data.CardAmount - kCardsPerRequest;
    beginRequest(Services::current().settings.coinOutEventToken);
}

// --- Steps ----------------------------------------------------------------------------------

GameDataSave::WithdrawalTier* PopMoneyPanel2::record() const {
    // Outside the stored array there is no record, so callers must be ready for null.
    if (CoinOutType < 0 || CoinOutType >= GameDataSave::kWithdrawalTiers) return nullptr;
    return &GameDataSave::instance().CoinTiers[CoinOutType];
}

StoredValue<int32_t>& PopMoneyPanel2::queueLength() const { return GameDataSave::instance().coin1000Remain; }

// Only logs the two figures; the stored queue length is not changed here.
void PopMoneyPanel2::onQueueVisit(int32_t ahead, int64_t reduce) {
    log().info("GameDataSave.instance.coin1000Remain:" + std::to_string(ahead));
    log().info("reduce:" + std::to_string(reduce));
}

void PopMoneyPanel2::layoutStep(int s) {
    // The two buttons are hidden at every step: the method is the one stored before.
    setImageActive(payTypeBg, false);
    setImageActive(payType2Bg, false);
    layoutSharedParts(s, kLaterHeight);
    // Both logos use method 0 and do not depend on MoneyPayType. Step 0 sets neither.
    if (s == 1) updateImage(EmailImageBg, PayMethods::largeLogo(methodName(0)));
    else if (s > 1) updateImage(PayTypeImage, PayMethods::smallLogo(methodName(0)));
}

void PopMoneyPanel2::modifyEmail() {
    openAccountEdit();
    updateImage(EmailImageBg, PayMethods::largeLogo(methodName(0)));
}

// --- Tier table -----------------------------------------------------------------------------

int PopMoneyPanel2::getCoinOutAmount() const {
    return CoinOutType >= 0 && CoinOutType < kTiers ? kTierCoins[CoinOutType] : 0;
}

int PopMoneyPanel2::getConvertCoin() {
    const int index = GameDataSave::instance().ConvertIndex;
    // Index 2 gives 150000; a negative index, or one from 6 up, gives 500000.
    return index >= 0 && index < static_cast<int>(std::size(kConvertCoins)) ? kConvertCoins[index] : kConvertCoinsAbove;
}

}  // namespace game
