// The layout the gift pop-ups share: the title ribbon, the cash picture, the amount and the
// claim; each gift adds its own controls below.
#include "popups/CashGiftPanel.h"
#include "popups/PopupLayout.h"
#include "popups/PopupTexts.h"

namespace game {

namespace {
using namespace popup_layout;
constexpr engine::Color kGain = {0.12f, 0.62f, 0.24f, 1};
}  // namespace

engine::GameObject& CashGiftPanel::buildGiftLayout(engine::GameObject& root, CashGiftPanel& panel, std::string title,
                                                   engine::Vec2 frameSize) {
    Frame parts = buildFrame(root, frameSize, std::move(title));
    panel.titleImage = &parts.title;
    engine::GameObject& frame = parts.frame;
    const float top = frameSize.y / 2;
    addImage(place(frame, "picture", {0, top - 330, 0}, {420, 340}), "Sprite/popups/cash_pile");
    panel.reward = &addLabel(frame, "reward", {0, top - 560, 0}, {760, 120}, "", 92, kGain);
    bind(addButton(frame, "GetReward", {0, top - 720, 0}, {560, 140}, popup_texts::kClaim.current(),
                   {.icon = "Sprite/ui/icon_cash"}),
         panel, [](CashGiftPanel& p) { p.GetReward(); });
    bind(addCloseButton(frame), panel, [](CashGiftPanel& p) { p.close(); });
    return frame;
}

}  // namespace game
