/*
 * Offers two ways to collect coins, a rewarded video or an interstitial. Both callbacks end in
 * pay, which pays and then closes, and the close button reaches the same close without paying.
 */
#include "popups/PopMerge2048Success.h"

#include "engine/World.h"
#include "popups/PanelCallback.h"
#include "popups/PopupTexts.h"
#include "ui/RewardPayout.h"
#include "screen/AdWrap.h"
#include "screen/GameUIPanel.h"
#include "screen/ImageUtils.h"

namespace game {

std::string PopMerge2048Success::getOnlyCaption(int coins) {
    return popup_texts::kOnlyReceive.with(std::to_string(coins));
}

void PopMerge2048Success::start() {
    ImageUtils::RefreshImage(titleImage.get());
    world().log().info("PopMerge2048 start");
    // Set from the field GetOnly pays, so the caption and the payment cannot differ.
    if (engine::Text* text = getOnlyText.get()) text->setText(getOnlyCaption(onlyCoin));
}

void PopMerge2048Success::GetReward() {
    AdWrap::Instance().ShowRwAd("ad", whileOpen(*this, [](PopMerge2048Success& self) { self.pay(kVideoCoins); }),
                                nullptr, nullptr, nullptr);
}

void PopMerge2048Success::GetOnly() {
    AdWrap::Instance().ShowIntAd("intad", whileOpen(*this, [](PopMerge2048Success& self) { self.pay(self.onlyCoin); }),
                                 nullptr);
}

void PopMerge2048Success::pay(int coins) {
    RewardPayout::payCoins(coins);
    // Calls close and not Hide alone, since only close also resets the 2048 progress.
    close();
}

void PopMerge2048Success::close() {
    Hide();
    // Without a main screen there is no bar to reset, and the panel still hides.
    if (GameUIPanel* screen = GameUIPanel::instance()) screen->reset2048Progress();
}

}  // namespace game
