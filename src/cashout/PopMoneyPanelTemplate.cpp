// The cash withdrawal pop-up's template: the frame, the balance, the payment bar of six
// methods, the three tier rows, the expanded request, the account entry and pages 0 to 7.
#include "cashout/CashOutContent.h"
#include "cashout/CashOutSprites.h"
#include "cashout/LanguageUtil.h"
#include "cashout/PayMethods.h"
#include "cashout/PopMoneyPanel.h"
#include "cashout/WithdrawalTemplate.h"
#include "cashout/WithdrawalTexts.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Layout.h"
#include "ui/OnClick.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
using engine::GameObject;
using namespace withdrawal_template;
using namespace withdrawal_texts;

constexpr LanguageTexts kTitle{"Saque", "Вывод", "ถอนเงิน", "Penarikan", "निकासी", "Withdraw"};
constexpr LanguageTexts kAccountCheck{"Verificação da conta", "Проверка аккаунта", "ตรวจสอบบัญชี",
                                      "Pemeriksaan akun",     "खाते की जाँच",        "Account check"};
constexpr LanguageTexts kFirstGoal{"Primeira meta",  "Первая цель", "เป้าหมายแรก",
                                   "Target pertama", "पहला लक्ष्य",   "First goal"};
constexpr LanguageTexts kSecondGoal{"Segunda meta", "Вторая цель", "เป้าหมายที่สอง",
                                    "Target kedua", "दूसरा लक्ष्य",   "Second goal"};
constexpr LanguageTexts kCardsGoal{"Faça 30 cartas 2048", "Соберите 30 карт 2048", "สร้างการ์ด 2048 ให้ครบ 30 ใบ",
                                   "Buat 30 kartu 2048",  "2048 के 30 कार्ड बनाएँ",   "Make 30 cards of 2048"};

// The index in this table is the step number, so the order is fixed by the stored steps:
// WithdrawalPanel takes page 1 for the account entry and page 3 for the countdown. Moving or
// inserting an entry would show a saved request the wrong page.
constexpr PageParts kPages[] = {
    {kChooseTier},
    {kNone},
    {kAccountCheck, true},
    {kFirstGoal, true, true, true},
    {kSecondGoal, true, false, true},
    {kWaiting, true},
    {kCardsGoal},
    {kQueue, true, false, false, true},
};

// The payment bar: buttons placed by x from the bar's left end, the whole bar scaled to fit.
constexpr engine::Vec3 kBarPosition{0, 470, 0};
// In units before scaling; at 0.62 the bar takes 1550 * 0.62 = 961 units of the frame.
constexpr float kBarWidth = 1550;
constexpr float kBarScale = 0.62f;
// Indexed by payment method, like the backgrounds in addPayBar. A method added to PayMethods needs
// an x here too, or its button lands at 0.
constexpr float kFirstLayoutX[PayMethods::kCount] = {150, 500, 650, 900, 1150, 1400};

void addPayBar(GameObject& frame, PopMoneyPanel& panel) {
    GameObject& wrap =
        layout::place(frame, "wrapPayType", kBarPosition, {kBarWidth, cashout_sprites::kPayButtonSize.y});
    wrap.transform().localScale = {kBarScale, kBarScale, 1};
    panel.wrapPayType = &wrap;
    // The bar starts at the wrap's left edge, so button 0 at x 150 sits at 150 - 775 = -625 in the
    // wrap and, after scaling, 387.5 units left of its centre.
    GameObject& bar = layout::place(wrap, "payBar", {-kBarWidth / 2, 0, 0}, {0, 0});
    const std::string language = LanguageUtil::currentLanguage();
    // Slots are in the order of the method indices, and the loop writes through each one, so a
    // method without a slot here would write through a null pointer.
    engine::Weak<engine::Image>* backgrounds[PayMethods::kCount] = {&panel.payTypeBg,   &panel.payType2Bg,
                                                                    &panel.googlePayBg, &panel.MasterCardPayBg,
                                                                    &panel.visaPayBg,   &panel.amazonPayBg};
    for (int i = 0; i < PayMethods::kCount; ++i) {
        PayButton button = addPayButton(bar, panel, i, {kFirstLayoutX[i], 0, 0}, PayMethods::name(i, language));
        *backgrounds[i] = &button.background;
        // Only these two logos are kept on the panel, for initPayType to fill.
        if (i == 0) panel.payType = &button.logo;
        if (i == 1) panel.payType2 = &button.logo;
    }
}

// The order matters: the component comes first because the helpers fill its references,
// BottomObject must be set before it is dereferenced for the expanded request, and moneySteps must
// hold page 1 before its close button is looked up.
void build(GameObject& root) {
    PopMoneyPanel& panel = root.addComponent<PopMoneyPanel>();
    Shell shell = addShell(root, panel, kTitle, "Sprite/ui/icon_cash");
    addPayBar(shell.frame, panel);
    Expanded expanded = addExpandedRequest(*panel.BottomObject.get(), panel);
    panel.PayNum = &addPlateLabel(expanded.expand, "PayNum", {-200, 100, 0}, {400, 76}, 52, true);

    addAccountView(shell.content, panel);
    addPages(panel, kPages);
    // Closing belongs to the account entry alone, and a page built without a "Close" child gets no
    // handler.
    if (GameObject* entryClose = panel.moneySteps[1]->find("Close"))
        if (auto* button = entryClose->getComponent<engine::Button>())
            onClick(*button, panel, [](PopMoneyPanel& p) { p.closeEmail(); });
}
}  // namespace

void registerPopMoneyPanel(engine::Resources& resources) { resources.addTemplate(PopMoneyPanel::kPath, build); }

}  // namespace game
