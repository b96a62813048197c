/*
 * Builds the widget tree shared by the withdrawal panels and stores references to its parts in the
 * WithdrawalPanel it is given. addShell has to run first: it makes the frame, the content and the
 * tier rows, and sets the StepObject under which addPages puts its pages. The expanded request,
 * the payment buttons and the account view are then hung under parents the caller passes in.
 * Clicks are forwarded to the panel's own methods, so no step logic lives here. Texts are read in
 * the current language once, while the widgets are built.
 */
#include "cashout/WithdrawalTemplate.h"

#include <string>

#include "cashout/AccountCheck.h"
#include "cashout/CashOutSprites.h"
#include "cashout/LanguageUtil.h"
#include "cashout/PayMethods.h"
#include "cashout/WithdrawalPanel.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/Layout.h"
#include "ui/OnClick.h"
#include "ui/PopupKit.h"

namespace game::withdrawal_template {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using layout::place;

// The frame and the places in it (y up from the frame's centre).
constexpr Vec2 kFrameSize{1000, 1640};
// In frame units the balance covers y 600 to 700, the content -560 to 440 and the notice -790 to
// -720, so the three bands stay apart. Check these sums when moving one of them.
constexpr float kBalanceY = 650;
constexpr Vec3 kContentPosition{0, -60, 0};
constexpr Vec2 kContentSize{960, 1000};
constexpr Vec3 kTierListPosition{0, 260, 0};  // in the content
constexpr Vec3 kNoticePosition{0, -755, 0};
// The tier rows and the expanded request, in the tier list.
constexpr Vec3 kExpandPosition{0, -170, 0};
// The pages, in the content.
constexpr float kPageTitleY = 115;
constexpr unsigned kPlateInk = 0xFFFFFF;
constexpr Vec3 kFirstPagePosition{0, -360, 0};
using namespace cashout_sprites;
constexpr float kInkSoft = 0.75f;

// The texts are positional: Portuguese, Russian, Thai, Indonesian, Hindi, English. The other
// tables below keep the same order, and a swapped entry would compile and show the wrong language.
constexpr LanguageTexts kPlayMoney{
    "Dinheiro de brincadeira: só existe neste jogo e nada é pago de verdade.",
    "Игровые деньги: они есть только в этой игре, и ничего не выплачивается.",
    "เงินในเกมเท่านั้น: มีอยู่แค่ในเกมนี้ และไม่มีการจ่ายเงินจริงใดๆ",
    "Uang mainan: hanya ada di game ini dan tidak ada yang dibayarkan.",
    "नकली पैसा: यह केवल इस खेल में है, कोई भुगतान नहीं होता।",
    "Play money: it exists only in this game and nothing is ever paid out.",
};
constexpr LanguageTexts kRequest{"Sacar", "Вывести", "ถอน", "Tarik", "निकालें", "Withdraw"};
constexpr LanguageTexts kChange{"Alterar", "Изменить", "เปลี่ยน", "Ubah", "बदलें", "Change"};
constexpr LanguageTexts kConfirm{"Confirmar", "Подтвердить", "ยืนยัน", "Konfirmasi", "पुष्टि करें", "Confirm"};
constexpr LanguageTexts kBack{"Voltar", "Назад", "กลับ", "Kembali", "वापस", "Back"};
constexpr LanguageTexts kWatchVideo{"Assistir vídeo", "Смотреть видео", "ดูวิดีโอ",
                                    "Tonton video",   "वीडियो देखें",      "Watch a video"};
constexpr LanguageTexts kAccount{"Conta", "Аккаунт", "บัญชี", "Akun", "खाता", "Account"};
constexpr LanguageTexts kRepeatAccount{"Repita a conta", "Повторите аккаунт", "พิมพ์บัญชีอีกครั้ง",
                                       "Ulangi akun",    "खाता फिर से लिखें",    "Type the account again"};

// Declared ahead because addShell uses it before its definition further down.
GameObject& addTierRow(GameObject& bottom, WithdrawalPanel& panel, int tier);

/// Method 0 of the current language, the picture the method images start with.
std::string_view firstMethod() { return PayMethods::name(0, LanguageUtil::currentLanguage()); }

/// A one-line field: its box takes the pointer (a click focuses it), its label shows the text
/// as typed, the placeholder shows while it is empty.
void addInputField(GameObject& page, std::string_view name, float y, const LanguageTexts& placeholder) {
    GameObject& box = place(page, name, {0, y, 0}, kInputSize);
    layout::addImage(box, kInputBg, true);
    engine::InputField& field = box.addComponent<engine::InputField>();
    // Room for one character past the longest account, so an overlong paste is refused with
    // a message rather than cut without one.
    field.characterLimit = AccountCheck::kMaxCharacters + 1;
    const Vec2 inner = kInputSize - Vec2{60, 30};
    engine::Text& text = addPanelLabel(box, "Text", {}, inner, 40);
    text.align = engine::Text::Align::Left;
    // The text is whatever the player types, so markup in it has to appear as plain characters.
    text.richText = false;
    engine::Text& hint = addPanelLabel(box, "Placeholder", {}, inner, 40);
    hint.align = engine::Text::Align::Left;
    hint.color.a = 0.45f;
    hint.setText(std::string(placeholder.current()));
    field.textComponent = &text;
    field.placeholder = &hint;
}

void addAccountPage(GameObject& page) {
    addInputField(page, "InputField", 120, kAccount);
    addInputField(page, "InputField2", -30, kRepeatAccount);
    addCaptionButton(page, "Button", {0, -190, 0}, {520, 120}, kGreenButton, kConfirm.current());
    addCaptionButton(page, "Close", {0, -320, 0}, {360, 100}, kBlueButton, kBack.current());
}

void addStepPage(GameObject& page, WithdrawalPanel& panel, const PageParts& parts, bool onPlate) {
    // Both helpers share one signature, so a plain function pointer picks the ink for the whole
    // page. Default arguments do not apply through a pointer, which is why each call below spells
    // out the bold flag.
    const auto label = onPlate ? addPlateLabel : addPanelLabel;
    label(page, "Title", {0, kPageTitleY, 0}, {880, 56}, 40, true).setText(std::string(parts.title.current()));
    if (parts.textVideo) label(page, "TextVideo", {0, 40, 0}, {860, 110}, 34, false);
    if (parts.textTime) label(page, "TextTime", {0, -25, 0}, {880, 50}, 36, true);
    if (parts.account) {
        engine::Text& account = label(page, "Account", {0, -50, 0}, {880, 56}, 32, false);
        // An account is player input, shown literally here as in the entry field.
        account.richText = false;
        account.color.a = kInkSoft;
    }
    if (parts.video) {
        CaptionButton video =
            addCaptionButton(page, "CashOut", {0, -105, 0}, {460, 90}, kGreenButton, kWatchVideo.current(), kVideoIcon);
        onClick(video.button, panel, [](WithdrawalPanel& p) { p.CashOut(); });
    }
}
}  // namespace

/// A label on the dark plate of the request under way, where the game's light number colours
/// (#E3E6FF, #86D5B5) read well.
engine::Text& addPlateLabel(GameObject& parent, std::string_view name, Vec3 position, Vec2 size, float font,
                            bool bold) {
    engine::Text& text = layout::addLabel(place(parent, name, position, size), font, bold);
    text.color = engine::Color::rgb(kPlateInk);
    return text;
}

Shell addShell(GameObject& root, WithdrawalPanel& panel, const LanguageTexts& title, std::string_view balanceIcon) {
    engine::Resources& resources = root.world().resources();
    // The panel keeps both backgrounds, while addPayButton builds each button with the normal one.
    panel.spPayBgNormal = resources.sprite(kPayBgNormal);
    panel.spPayBgSelect = resources.sprite(kPayBgSelect);
    PopupFrame popup = addPopupFrame(root, kFrameSize, title.current());
    // Lower case on purpose of lookup by name: the account page has another button called "Close".
    popup.close.gameObject().setName("close");
    onClick(popup.close, panel, [](WithdrawalPanel& p) { p.close(); });
    GameObject& frame = popup.frame;

    GameObject& balance = place(frame, "Balance", {0, kBalanceY, 0}, {560, 100});
    layout::addImage(balance, "Sprite/ui/counter_bg", false);
    layout::addImage(place(balance, "icon", {-220, 0, 0}, {80, 80}), balanceIcon, false);
    engine::Text& amount = layout::addLabel(place(balance, "moneyAmount", {40, 0, 0}, {420, 84}), 56);
    panel.moneyAmount = &amount;

    engine::Text& notice = addPanelLabel(frame, "PlayMoney", kNoticePosition, {900, 70}, 28);
    notice.setText(std::string(kPlayMoney.current()));
    notice.color.a = kInkSoft;

    GameObject& content = place(frame, "content", kContentPosition, kContentSize);
    panel.contentTransform = &content;
    // Zero height makes this a reference line: the rows hang from it at 0, -180 and -360, which is
    // 260, 80 and -100 in the content.
    GameObject& bottom = place(content, "BottomObject", kTierListPosition, {kRowSize.x, 0});
    panel.BottomObject = &bottom;
    panel.StepObject = &place(content, "StepObject", {}, kContentSize);
    panel.InitObject = &place(frame, "InitObject", {}, {0, 0});
    Shell shell{frame, content, {}};
    // Shell::rows has three slots, so kTiers must not grow past 3 without widening that array. The
    // slots start out null and are filled in tier order.
    for (int tier = 0; tier < WithdrawalPanel::kTiers; ++tier) shell.rows[tier] = &addTierRow(bottom, panel, tier);
    return shell;
}

namespace {
GameObject& addTierRow(GameObject& bottom, WithdrawalPanel& panel, int tier) {
    // Row names count from 1 but the button names below count from 0: tier 0 is "CashOut1" holding
    // "selectCashOut0". Code that finds either by name has to keep that offset.
    GameObject& row = place(bottom, "CashOut" + std::to_string(tier + 1), {0, -180.f * tier, 0}, kRowSize);
    layout::addImage(row, kRowBg, false);
    addPanelLabel(row, "Text", {-300, 10, 0}, {300, 80}, 50, true);
    GameObject& progress = place(row, "Progress", {20, -30, 0}, {340, 34});
    layout::addImage(progress, "Sprite/ui/bar_bg", false);
    // The fill is 324 by 20 inside a 340 by 34 bar, leaving a rim of 8 at the sides and 7 above
    // and below.
    engine::Image& fill = layout::addImage(place(progress, "fill", {}, {324, 20}), "Sprite/ui/bar_fill_gold", false);
    // The Filled type makes fillAmount set how much of the picture shows, so progress needs no
    // resizing. It starts empty until a real share is set.
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0;
    addPanelLabel(progress, "Text", {0, 44, 0}, {340, 44}, 30);
    CaptionButton request = addCaptionButton(row, "selectCashOut" + std::to_string(tier), {330, 0, 0}, {230, 100},
                                             tier == 0 ? kGreenButton : kOrangeButton, kRequest.current());
    // The tier is captured by value because the click comes long after this function and its loop
    // have ended.
    onClick(request.button, panel, [tier](WithdrawalPanel& p) { p.selectCashOut(tier); });
    return row;
}
}  // namespace

Expanded addExpandedRequest(GameObject& bottom, WithdrawalPanel& panel) {
    GameObject& expand = place(bottom, "CashExpand", kExpandPosition, kPlateSize);
    layout::addImage(expand, kPlateBg, false);
    // The first method's picture is only a starting image; the panel keeps the reference so that
    // it can be replaced once a method is known.
    panel.PayTypeImage = &layout::addImage(place(expand, "PayTypeImage", {-390, 190, 0}, kSmallLogoSize),
                                           PayMethods::smallLogo(firstMethod()), false);
    engine::Text& account = addPlateLabel(expand, "UserEmail", {-20, 190, 0}, {560, 60}, 34);
    account.align = engine::Text::Align::Left;
    account.richText = false;
    panel.UserEmail = &account;
    CaptionButton modify =
        addCaptionButton(expand, "modifyEmail", {360, 190, 0}, {180, 76}, kBlueButton, kChange.current());
    panel.cashOutPayType = &layout::addImage(place(expand, "cashOutPayType", {220, 100, 0}, kPayingToSize),
                                             PayMethods::payingTo(firstMethod()), false);
    onClick(modify.button, panel, [](WithdrawalPanel& p) { p.modifyEmail(); });
    // The plate is left active and is not stored in the panel, so the caller has to keep the
    // returned reference and decide when it shows.
    return {expand, modify.button};
}

PayButton addPayButton(GameObject& parent, WithdrawalPanel& panel, int index, Vec3 position, std::string_view method) {
    engine::Button& button =
        layout::addButton(parent, "selectPayType" + std::to_string(index), position, kPayButtonSize, kPayBgNormal);
    engine::Image& logo =
        layout::addImage(place(button.gameObject(), "Image", {}, kLargeLogoSize), PayMethods::largeLogo(method), false);
    onClick(button, panel, [index](WithdrawalPanel& p) { p.selectPayType(index); });
    // Relies on addButton having put an Image on the button's own object. That image is the
    // background, while the logo sits on a child and can change separately.
    return {*button.gameObject().getComponent<engine::Image>(), logo};
}

void addAccountView(GameObject& content, WithdrawalPanel& panel) {
    GameObject& view = place(content, "InputEmail", {}, kContentSize);
    // Hidden from the start, like the step pages, so it appears only once something activates it.
    view.setActive(false);
    panel.InputEmail = &view;
    GameObject& logoBox = place(view, "EmailLogo", {0, 380, 0}, kLargeLogoSize * 2);
    logoBox.transform().localScale = {2, 2, 1};  // the large logo, shown large
    // The picture keeps its normal size here; the doubled scale of its parent enlarges it.
    panel.EmailImageBg = &layout::addImage(place(logoBox, "EmailImageBg", {}, kLargeLogoSize),
                                           PayMethods::largeLogo(firstMethod()), false);
    panel.cashOutAmount = &addPanelLabel(view, "cashOutAmount", {0, 255, 0}, {880, 70}, 46, true);
}

void addPages(WithdrawalPanel& panel, std::span<const PageParts> pages) {
    // Dereferences the reference set by addShell, so calling this before addShell would fail.
    GameObject& steps = *panel.StepObject.get();
    for (size_t i = 0; i < pages.size(); ++i) {
        // Page 0 sits under the three tier rows; the later pages inside the expanded request.
        const Vec3 at = i == 0 ? kFirstPagePosition : Vec3{};
        GameObject& page = place(steps, "Step" + std::to_string(i), at, kContentSize);
        // Every page starts hidden, so building them does not show several steps at once.
        page.setActive(false);
        // Page 1 has fixed contents, so its PageParts entry is ignored but must still be there to
        // keep the later indices right. Pages from 2 on use the light ink of the dark plate; page
        // 0 lies outside it and uses the panel ink.
        if (i == 1) addAccountPage(page);
        else addStepPage(page, panel, pages[i], i > 1);
        // Appending in order makes the index in moneySteps equal to the step number. A second call
        // for the same panel would add further pages behind the first set and break that match.
        panel.moneySteps.push_back(&page);
    }
}

}  // namespace game::withdrawal_template
