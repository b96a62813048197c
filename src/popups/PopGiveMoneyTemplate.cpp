// The withdrawal gift's template: the shared gift layout and the small coin reward below.
#include "popups/LanguageTexts.h"
#include "popups/PopGiveMoney.h"
#include "popups/PopupLayout.h"
#include "popups/PopupTexts.h"

namespace game {

namespace {
using namespace popup_layout;
constexpr LanguageTexts kTitle{"Um presente para você", "Подарок для вас", "ของขวัญสำหรับคุณ", "Hadiah untukmu",
                               "आपके लिए उपहार", "A gift for you"};
}  // namespace

void PopGiveMoney::buildTemplate(engine::GameObject& root) {
    PopGiveMoney& panel = root.addComponent<PopGiveMoney>();
    engine::GameObject& frame = buildGiftLayout(root, panel, kTitle.current(), {900, 980});
    const std::string caption = popup_texts::kOnlyReceive.current() + std::to_string(panel.onlyCoin);
    bind(addButton(frame, "GetOnly", {0, -360, 0}, {520, 110}, caption,
                   {.sprite = "Sprite/ui/button_orange", .icon = "Sprite/ui/icon_coin", .fontSize = 38}),
         panel, [](PopGiveMoney& p) { p.GetOnly(); });
}

}  // namespace game
