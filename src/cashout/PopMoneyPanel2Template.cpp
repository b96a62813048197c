// The card-paid withdrawal pop-up's template: the frame, the card count, the two payment
// buttons with their marks, the three tier rows with the method's small logo, the expanded
// request, the account entry and pages 0 to 4.
#include "cashout/CashOutContent.h"
#include "cashout/CashOutSprites.h"
#include "cashout/LanguageUtil.h"
#include "cashout/PayMethods.h"
#include "cashout/PopMoneyPanel2.h"
#include "cashout/WithdrawalTemplate.h"
#include "cashout/WithdrawalTexts.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
using engine::GameObject;
using namespace withdrawal_template;
using namespace withdrawal_texts;

// The texts are matched to languages by position, in the field order of LanguageTexts: Portuguese,
// Russian, Thai, Indonesian, Hindi, English. Swapping two would show them to the wrong players.
constexpr LanguageTexts kTitle{"Saque com cartas", "Вывод за карты", "ถอนด้วยการ์ด",
                               "Penarikan kartu",  "कार्ड से निकासी",  "Card withdrawal"};
constexpr LanguageTexts kStreak{"7 dias seguidos com cinco cartas 2048", "7 дней подряд по пять карт 2048",
                                "7 วันติดต่อกัน วันละ 5 การ์ด 2048",           "7 hari berturut-turut dengan lima kartu 2048",
                                "लगातार 7 दिन, हर दिन 2048 के पाँच कार्ड",  "7 days in a row with five 2048 cards"};

// The position in this table is the page number, so entries cannot be reordered freely. Page 1 is
// the account entry, which addAccountView deals with, and so it has kNone here.
constexpr PageParts kPages[] = {
    {kChooseTier}, {kNone}, {kWaiting}, {kStreak, true, true}, {kQueue, true, false, false, true},
};
constexpr float kButtonsY = 470;

// Makes the two buttons, mirrored about the centre at x -110 and 110, and stores their parts in
// the panel. selectPayType, initPayType and layoutStep work through those references later.
void addPayButtons(GameObject& frame, PopMoneyPanel2& panel) {
    const std::string language = LanguageUtil::currentLanguage();
    for (int i = 0; i < 2; ++i) {
        PayButton button = addPayButton(frame, panel, i, {i == 0 ? -110.f : 110.f, kButtonsY, 0},
                                        PayMethods::coinButtonName(i, language));
        // Half the button less half the mark puts the mark's outer edges flush with the button's
        // corner: a 200-wide button and a 40-wide mark would give x = 80.
        const engine::Vec2 corner = cashout_sprites::kPayButtonSize * 0.5f - cashout_sprites::kPayTagSize * 0.5f;
        GameObject& tag = layout::place(button.background.gameObject(), i == 0 ? "payTypeTag" : "payType2Tag",
                                        {corner.x, corner.y, 0}, cashout_sprites::kPayTagSize);
        layout::addImage(tag, cashout_sprites::kPayTag, false);
        (i == 0 ? panel.payTypeBg : panel.payType2Bg) = &button.background;
        (i == 0 ? panel.payType : panel.payType2) = &button.logo;
        (i == 0 ? panel.payTypeTag : panel.payType2Tag) = &tag;
    }
}

// The order matters: the panel component comes first because the helpers take it, and the shell
// must exist before its frame, rows and content can be filled.
void build(GameObject& root) {
    PopMoneyPanel2& panel = root.addComponent<PopMoneyPanel2>();
    Shell shell = addShell(root, panel, kTitle, "Sprite/ui/icon_card2048");
    addPayButtons(shell.frame, panel);

    const std::string tag = PayMethods::smallLogo(PayMethods::name(0, LanguageUtil::currentLanguage()));
    for (int tier = 0; tier < PopMoneyPanel2::kTiers; ++tier) {
        GameObject& row = *shell.rows[tier];
        // The label reads the same kRowGoals that showTierProgress divides by, so text and
        // progress agree; the first row shows "10 × 2048".
        if (auto* goal = row.find("Text"))
            goal->getComponent<engine::Text>()->setText(std::to_string(PopMoneyPanel2::kRowGoals[tier]) +
                                                        " \u00D7 2048");
        // The name "PayTag" must stay as it is, because showTierProgress finds the object by it to
        // refresh the logo.
        layout::addImage(layout::place(row, "PayTag", {-300, -50, 0}, cashout_sprites::kSmallLogoSize), tag, false);
    }
    // BottomObject is dereferenced without a null test, so this call has to follow the ones that
    // set it.
    Expanded expanded = addExpandedRequest(*panel.BottomObject.get(), panel);
    panel.CashOutCoin = &addPlateLabel(expanded.expand, "CashOutCoin", {-200, 100, 0}, {400, 76}, 52, true);

    // The account view and the pages have to be built before the lookup in moneySteps[1] below.
    addAccountView(shell.content, panel);
    addPages(panel, kPages);
    // This panel never offers to leave the account entry unsent.
    if (GameObject* entryClose = panel.moneySteps[1]->find("Close")) entryClose->setActive(false);
}
}  // namespace

void registerPopMoneyPanel2(engine::Resources& resources) { resources.addTemplate(PopMoneyPanel2::kPath, build); }

}  // namespace game
