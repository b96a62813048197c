/*
 * Handles the small reward: an interstitial is requested, and its callback pays the coins and
 * hides the panel, provided the panel is still open by then.
 */
#include "popups/PopGiveMoney.h"

#include "popups/PanelCallback.h"
#include "ui/RewardPayout.h"
#include "screen/AdWrap.h"

namespace game {

void PopGiveMoney::GetOnly() {
    AdWrap::Instance().ShowIntAd("intad",
                                 whileOpen(*this,
                                           [](PopGiveMoney& self) {
                                               RewardPayout::payCoins(self.onlyCoin);
                                               self.Hide();
                                           }),
                                 nullptr);
}

}  // namespace game
