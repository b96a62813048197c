// The fly-money pop-up's template: a small frame with the bonus picture and the amount.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/PopFlyMoney.h"
#include "ui/LanguageTexts.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
constexpr LanguageTexts kTitle{"Bônus!", "Бонус!", "โบนัส!", "Bonus!", "बोनस!", "Bonus!"};
constexpr unsigned kGain = 0x1F9E3E;
}  // namespace

void PopFlyMoney::buildTemplate(engine::GameObject& root) {
    PopupFrame frame = addPopupFrame(root, {760, 600}, kTitle.current());
    // Nothing to close: the bonus closes itself.
    frame.close.gameObject().setActive(false);
    PopFlyMoney& panel = root.addComponent<PopFlyMoney>();
    layout::addImage(layout::place(root, "picture", {0, 50, 0}, {320, 260}), "Sprite/popups/cash_pile", false);
    engine::Text& amount = addPanelLabel(root, "MoneyText", {0, -170, 0}, {680, 110}, 84, true);
    amount.color = engine::Color::rgb(kGain);
    panel.MoneyText = &amount;
}

}  // namespace game
