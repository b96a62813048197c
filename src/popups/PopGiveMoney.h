#pragma once
// The gift after a withdrawal request: 600 base units of cash at once, or a few coins after an
// interstitial.
#include <string_view>

#include "engine/GameObject.h"
#include "popups/CashGiftPanel.h"

namespace game {

class PopGiveMoney final : public CashGiftPanel {
public:
    static constexpr std::string_view kPath = "Pops/PopGiveMoney";
    /// The template (layout as code), beside the class.
    static void buildTemplate(engine::GameObject& root);
    static constexpr int kBaseAmount = 600;

    PopGiveMoney() : CashGiftPanel(kBaseAmount) {}

    /// The small reward instead: an interstitial, then `onlyCoin` coins and close.
    void GetOnly();

private:
    int onlyCoin = 50;
};

}  // namespace game
