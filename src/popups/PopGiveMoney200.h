#pragma once
// The gift that ends the first-time guide: 200 base units of cash.
#include <string_view>

#include "engine/GameObject.h"
#include "popups/CashGiftPanel.h"

namespace game {

class PopGiveMoney200 final : public CashGiftPanel {
public:
    static constexpr std::string_view kPath = "Pops/PopGiveMoney200";
    /// The template (layout as code), beside the class.
    static void buildTemplate(engine::GameObject& root);
    static constexpr int kBaseAmount = 200;

    PopGiveMoney200() : CashGiftPanel(kBaseAmount) {}
};

}  // namespace game
