// The fly-money pop-up's template: a small frame with the bonus picture and the amount.
#include "popups/LanguageTexts.h"
#include "popups/PopFlyMoney.h"
#include "popups/PopupLayout.h"

namespace game {

namespace {
using namespace popup_layout;
constexpr LanguageTexts kTitle{"Bônus!", "Бонус!", "โบนัส!", "Bonus!", "बोनस!", "Bonus!"};
constexpr engine::Color kGain = {0.12f, 0.62f, 0.24f, 1};
}  // namespace

void PopFlyMoney::buildTemplate(engine::GameObject& root) {
    PopFlyMoney& panel = root.addComponent<PopFlyMoney>();
    engine::GameObject& frame = buildFrame(root, {760, 600}, kTitle.current()).frame;
    addImage(place(frame, "picture", {0, 50, 0}, {320, 260}), "Sprite/popups/cash_pile");
    panel.MoneyText = &addLabel(frame, "MoneyText", {0, -170, 0}, {680, 110}, "", 84, kGain);
}

}  // namespace game
