#pragma once
// A gift of cash: it shows a base amount in the current currency and pays it on a tap, with no
// ad. The gift pop-ups differ only in their base amount and what else they offer.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PanelBase.h"

namespace game {

class CashGiftPanel : public PanelBase {
public:
    engine::Weak<engine::Image> titleImage;
    engine::Weak<engine::Text> reward;

    /// The gift in the current currency: the base amount times the currency's multiple.
    float giftAmount() const;
    /// Pays the gift with the money fly-in and closes.
    void GetReward();
    void close() { Hide(); }

protected:
    explicit CashGiftPanel(int baseAmount) : baseAmount_(baseAmount) {}
    /// The shared layout: title, picture, amount, claim and close.
    static void buildGiftLayout(engine::GameObject& root, CashGiftPanel& panel, std::string_view title,
                                engine::Vec2 frameSize);
    void start() override;

private:
    int baseAmount_;
};

}  // namespace game
