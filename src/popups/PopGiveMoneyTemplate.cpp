// The withdrawal gift's template: the shared gift layout and the small coin reward below.
#include <string>

#include "engine/ui/Button.h"
#include "popups/PanelCallback.h"
#include "popups/PopGiveMoney.h"
#include "popups/PopupTexts.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
constexpr LanguageTexts kTitle{"Um presente para você", "Подарок для вас", "ของขวัญสำหรับคุณ",
                               "Hadiah untukmu",        "आपके लिए उपहार",   "A gift for you"};
}  // namespace

void PopGiveMoney::buildTemplate(engine::GameObject& root) {
    PopGiveMoney& panel = root.addComponent<PopGiveMoney>();
    // The extra 100 of height over the guide's gift makes room for the second button: the claim's
    // centre is at 490 - 720 = -230 and its lower edge at -300, just above the small button's top
    // at -305.
    buildGiftLayout(root, panel, kTitle.current(), {900, 980});
    // The caption reads the same field that GetOnly pays from, so the two agree.
    addCaptionButton(root, "GetOnly", {0, -360, 0}, {520, 110}, kOrangeButton,
                     popup_texts::kOnlyReceive.with(std::to_string(panel.onlyCoin)), "Sprite/ui/icon_coin")
        .button.addListener(whileOpen(panel, [](PopGiveMoney& p) { p.GetOnly(); }));
}

}  // namespace game
