/*
 * Shows a cash gift and pays it out. start() displays and GetReward() pays the result of
 * giftAmount(), the base amount times getRmbMultiple(), worked out afresh on each call.
 */
#include "popups/CashGiftPanel.h"

#include "cashout/LanguageUtil.h"
#include "engine/World.h"
#include "ui/RewardPayout.h"
#include "screen/ImageUtils.h"

namespace game {

float CashGiftPanel::giftAmount() const {
    return static_cast<float>(baseAmount_ * LanguageUtil::getRmbMultiple());  // whole units: an int product
}

void CashGiftPanel::start() {
    ImageUtils::RefreshImage(titleImage.get());
    world().log().info("PopGiveMoney start");
    if (engine::Text* text = reward.get()) text->setText(LanguageUtil::formatRmbAmount(giftAmount(), 2));
}

void CashGiftPanel::GetReward() {
    RewardPayout::payCash(giftAmount());
    Hide();
}

}  // namespace game
