// The layout the gift pop-ups share: the title ribbon, the cash picture, the amount and the
// claim; each gift adds its own controls below.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/CashGiftPanel.h"
#include "popups/PanelCallback.h"
#include "popups/PopupTexts.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
constexpr unsigned kGain = 0x1F9E3E;
}  // namespace

void CashGiftPanel::buildGiftLayout(engine::GameObject& root, CashGiftPanel& panel, std::string_view title,
                                    engine::Vec2 frameSize) {
    PopupFrame frame = addPopupFrame(root, frameSize, title);
    panel.titleImage = root.find("Title")->getComponent<engine::Image>();
    const float top = frameSize.y / 2;
    layout::addImage(layout::place(root, "picture", {0, top - 330, 0}, {420, 340}), "Sprite/popups/cash_pile", false);
    engine::Text& reward = addPanelLabel(root, "reward", {0, top - 560, 0}, {760, 120}, 92, true);
    reward.color = engine::Color::rgb(kGain);
    panel.reward = &reward;
    addCaptionButton(root, "GetReward", {0, top - 720, 0}, {560, 140}, kGreenButton, popup_texts::kClaim.current(),
                     "Sprite/ui/icon_cash")
        .button.addListener(whileOpen(panel, [](CashGiftPanel& p) { p.GetReward(); }));
    frame.close.addListener(whileOpen(panel, [](CashGiftPanel& p) { p.close(); }));
}

}  // namespace game
