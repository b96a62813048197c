// The main screen's part of the main scene, as code: the top band with the counters, buttons and bars, the panel
// layers, the fly-in canvas with its pools, and the toast parent. Later siblings draw on top.
// Positions are local to the parent; the canvas is centred on the screen.
#include <string>

#include "board/GuideUser.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screen/GameUIPanel.h"
#include "screen/MainScreenTexts.h"
#include "screen/ScreenContent.h"
#include "ui/CoinAndMoneyPoolObject.h"
#include "ui/FlyCoinMoney.h"
#include "ui/Layout.h"
#include "ui/ObjectPools.h"
#include "ui/PopupKit.h"
#include "ui/UIRootObject.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using layout::addImage;
using layout::addLabel;
using layout::place;

// The top band (screen y 1400..1920). Its rows hang from the top edge of the screen: the
// counters' anchored positions are measured from there, which is what the fly-in targets add
// half the fly-in canvas's height to.
constexpr float kTopEdge = 960;  // the canvas's half height
constexpr Vec3 kTopBandPosition{0, 700, 0};
constexpr Vec2 kTopBandSize{1080, 520};
constexpr float kRow1 = -105, kRow2 = -255, kRow3 = -405;
// The band's panel, tinted to sit with the board's dark blue.
constexpr unsigned kTopBandTint = 0x3b4ea8;

constexpr Vec2 kRoundButton{100, 100};
constexpr Vec2 kIconSize{68, 68};
constexpr Vec2 kCounterIcon{76, 76};
constexpr Vec2 kGoButton{110, 72};
constexpr float kCounterFont = 42;
// Names on the counters' top edges, and the captions over the bars: outlined in the band's
// ink, so they read over the bright fills too.
constexpr float kNameFont = 24;
constexpr unsigned kNameColor = 0xD6E2FF;
constexpr Vec2 kNamePadding{14, 3};
constexpr float kCaptionOutline = 3;
// The merge-progress bar, the icon of the slot machine it opens at its end, marks of the cash
// it pays every third step, and on the strip below it, what it pays.
constexpr Vec3 kMergeBarPosition{-40, kRow3 + 10, 0};
constexpr Vec2 kMergeBarSize{860, 52};
constexpr Vec2 kSlotIconSize{84, 84};
constexpr Vec2 kMarkSize{38, 38};
constexpr float kHintFont = 26;

// Fly-in pools: enough idle items for two overlapping bursts of each kind.
constexpr int kMoneyPoolSize = 20;
constexpr int kCoinPoolSize = 10;

/// A round button with an icon on it.
engine::Button& addIconButton(GameObject& parent, const char* name, Vec3 position, const char* icon) {
    return layout::addIconButton(parent, name, position, kRoundButton, kBlueButton, icon, kIconSize);
}

/// A caption outlined in the band's ink.
engine::Text& addCaption(GameObject& parent, const char* name, Vec3 position, Vec2 size, float fontSize) {
    engine::Text& text = addLabel(place(parent, name, position, size), fontSize);
    text.outlineWidth = kCaptionOutline;
    text.outlineColor = engine::Color::rgb(kPanelInk);
    return text;
}

/// A counter: a rounded box with an icon on its left and the number beside it, up to
/// `textRight`, and its name on a tag over its top edge; the number's label carries the scene
/// name the scripts look for.
engine::Text& addCounter(GameObject& parent, const char* counterName, const char* labelName, Vec3 position, Vec2 size,
                         const char* icon, float textRight, const LanguageTexts& name) {
    GameObject& counter = place(parent, counterName, position, size);
    addImage(counter, "Sprite/ui/counter_bg", false);
    const float left = -size.x / 2;
    addImage(place(counter, "icon", {left + 48, 0, 0}, kCounterIcon), icon, false);
    const float textLeft = left + 92;
    const Vec3 tagAt{(textLeft + textRight) / 2, size.y / 2, 0};
    engine::Text& tag =
        addLabel(place(counter, std::string(counterName) + "Name", tagAt, {textRight - textLeft, 34}), kNameFont);
    tag.setText(std::string(name.current()));
    tag.color = engine::Color::rgb(kNameColor);
    tag.backing = counter.world().resources().sprite(kLabelTag);
    tag.backingPadding = kNamePadding;
    return addLabel(place(counter, labelName, {(textLeft + textRight) / 2, 0, 0}, {textRight - textLeft, 80}),
                    kCounterFont);
}

/// A "go" button at the right end of a counter.
engine::Button& addGoButton(GameObject& counter, const char* name, std::string_view sprite) {
    const float right = counter.transform().size.x / 2;
    engine::Button& button = layout::addButton(counter, name, {right - kGoButton.x / 2 - 8, 0, 0}, kGoButton, sprite);
    addLabel(place(button.gameObject(), "label", {}, kGoButton), 48).setText("\u00BB");  // »
    return button;
}

/// A filled bar: its background, and the fill drawn over it from the left.
engine::Image& addBar(GameObject& parent, const char* name, Vec3 position, Vec2 size, const char* fill) {
    GameObject& background = place(parent, (std::string(name) + "Bg").c_str(), position, size);
    addImage(background, "Sprite/ui/bar_bg", false);
    engine::Image& bar = addImage(place(background, name, {}, {size.x - 16, size.y - 16}), fill, false);
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fillAmount = 0;
    return bar;
}

void buildMergeBar(GameObject& top, GameUIPanel& panel) {
    panel.progressLoad = &addBar(top, "progressLoad", kMergeBarPosition, kMergeBarSize, "Sprite/ui/bar_fill");
    GameObject& bar = *panel.progressLoad->gameObject().parent();
    const float left = -kMergeBarSize.x / 2;
    for (int step = GameUIPanel::kFlyMoneyEvery; step < GameUIPanel::kProgressSteps;
         step += GameUIPanel::kFlyMoneyEvery) {
        const float x = left + kMergeBarSize.x * static_cast<float>(step) / GameUIPanel::kProgressSteps;
        addImage(place(bar, ("mark" + std::to_string(step)).c_str(), {x, kMergeBarSize.y / 2, 0}, kMarkSize),
                 "Sprite/ui/icon_cash", false);
    }
    addImage(place(bar, "slotIcon", {kMergeBarSize.x / 2 + kSlotIconSize.x / 2 - 6, 0, 0}, kSlotIconSize), kSlotIcon,
             false);
    panel.progressLoadText = &addCaption(bar, "progressLoadText", {}, kMergeBarSize, 30);
    engine::Text& hint = addLabel(
        place(top, "progressLoadHint", {0, kMergeBarPosition.y - 58, 0}, {kTopBandSize.x - 80, 40}), kHintFont, false);
    hint.setText(std::string(main_screen_texts::kBonusHint.current()));
    hint.color = engine::Color::rgb(kNameColor);
}

void buildTopBand(GameObject& screen, GameUIPanel& panel) {
    addImage(place(screen, "TopBg", kTopBandPosition, kTopBandSize), "Sprite/ui/panel", false).color =
        engine::Color::rgb(kTopBandTint);
    GameObject& top = place(screen, "TopAnchor", {0, kTopEdge, 0}, {kTopBandSize.x, 0});

    panel.settingBtn = &addIconButton(top, "settingBtn", {-480, kRow1, 0}, "Sprite/ui/icon_settings");
    panel.btnCheckIn = &addIconButton(top, "btnCheckIn", {480, kRow1, 0}, "Sprite/ui/icon_checkin");
    panel.btnIphone = &addIconButton(top, "btnIphone", {480, kRow2, 0}, "Sprite/ui/icon_phone");

    const Vec2 counterSize{410, 96};
    const float textRight = counterSize.x / 2 - kGoButton.x - 12;
    using namespace main_screen_texts;
    panel.MoneyNum =
        &addCounter(top, "money", "MoneyNum", {-200, kRow1, 0}, counterSize, "Sprite/ui/icon_cash", textRight, kCash);
    panel.money = panel.MoneyNum->gameObject().parent();
    panel.btnMoney = &addGoButton(*panel.money.get(), "btnMoney", kGreenButton);

    // It counts the 2048 cards the card withdrawal takes, so it shows a 2048 card.
    panel.CoinNum =
        &addCounter(top, "coin", "CoinNum", {220, kRow1, 0}, counterSize, "Sprite/ui/icon_card2048", textRight, kCards);
    panel.coin = panel.CoinNum->gameObject().parent();
    panel.btnCoin = &addGoButton(*panel.coin.get(), "btnCoin", kOrangeButton);

    const Vec2 totalSize{280, 84};
    panel.Card2048Num = &addCounter(top, "card2048", "Card2048Num", {-390, kRow2, 0}, totalSize,
                                    "Sprite/ui/icon_card2048", totalSize.x / 2 - 16, kMade);

    panel.progress2048 = &addBar(top, "progress2048", {85, kRow2, 0}, {560, 52}, "Sprite/ui/bar_fill_gold");
    panel.progress2048Text =
        &addCaption(*panel.progress2048->gameObject().parent(), "progress2048Text", {}, {560, 52}, 32);
    panel.progress2048Text->setText("0/2048");

    buildMergeBar(top, panel);
}

/// The panel layers, drawn above the board and the main screen.
void buildUIRoot(GameObject& canvas) {
    GameObject& root = place(canvas, "UIRoot", {}, canvas.transform().size);
    UIRootObject& component = root.addComponent<UIRootObject>();
    component.normalRoot = &place(root, "Normal", {}, canvas.transform().size);
    component.fixedRoot = &place(root, "Fixed", {}, canvas.transform().size);
    component.popupRoot = &place(root, "PopUp", {}, canvas.transform().size);
}

ObjectPools& addPool(GameObject& parent, const char* name, const char* itemTemplate, int initialSize) {
    ObjectPools& pool = place(parent, name, {}, {0, 0}).addComponent<ObjectPools>();
    pool.itemTemplate = itemTemplate;
    pool.initialSize = initialSize;
    return pool;
}

void buildFlyIns(GameObject& canvas, GameUIPanel& panel) {
    GameObject& animCanvas = place(canvas, "animCanvas", {}, canvas.transform().size);
    panel.animCanvas = &animCanvas;
    // The pools sit at the screen's origin: an item made there and kept in place starts at
    // (0, 0) of its pool, and so in the middle of the fly-in canvas once the main screen takes it.
    const Vec2 half = canvas.transform().size * 0.5f;
    GameObject& pools = place(animCanvas, "gamePools", {-half.x, -half.y, 0}, {0, 0});
    CoinAndMoneyPoolObject& holder = pools.addComponent<CoinAndMoneyPoolObject>();
    holder.MoneyPool = &addPool(pools, "MoneyPool", FlyCoinMoney::kMoneyTemplate, kMoneyPoolSize);
    holder.CoinPool = &addPool(pools, "CoinPool", FlyCoinMoney::kCoinTemplate, kCoinPoolSize);
    panel.gamePools = &holder;
}

}  // namespace

void buildMainScreen(GameObject& canvas) {
    GameObject& screen = place(canvas, "GameUIPanel", {}, canvas.transform().size);
    GameUIPanel& panel = screen.addComponent<GameUIPanel>();
    if (GameObject* guide = canvas.find("Guide")) panel.guide = guide->getComponent<GuideUser>();
    buildTopBand(screen, panel);
    buildUIRoot(canvas);
    buildFlyIns(canvas, panel);
    panel.canvas = &place(canvas, "canvas", {}, canvas.transform().size);
}

}  // namespace game
