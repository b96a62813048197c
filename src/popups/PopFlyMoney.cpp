/*
 * Draws the bonus once at start and keeps it, so the amount shown is the amount paid; two timers
 * then pay it and close the panel.
 */
#include "popups/PopFlyMoney.h"

#include "cashout/LanguageUtil.h"
#include "engine/World.h"
#include "ui/RewardPayout.h"

namespace game {

void PopFlyMoney::start() {
    world().log().info("fly money start");
    money = LanguageUtil::getMoneyValue() / 1000;
    if (engine::Text* text = MoneyText.get()) text->setText('+' + LanguageUtil::formatRmbAmount(money, 2));
    // Must fire before the closing timer, as hiding the panel first would lose the payment.
    world().timers().after(*this, kPaySeconds, [this] { flyMoney(); });
    world().timers().after(*this, kCloseSeconds, [this] { close(); });
}

void PopFlyMoney::flyMoney() { RewardPayout::payCash(money); }

}  // namespace game
