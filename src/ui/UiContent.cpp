// The UI framework's content as code: the shared interface sprites, the toast and the fly-in
// item templates.
#include "ui/UiContent.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "ui/AutoKillSelf.h"
#include "ui/FlyCoinMoney.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"
#include "ui/ShowMessageToast.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;

// The toast: a line of its 40-pixel text takes 55 to 60 pixels (ascent and descent of the
// fonts of every script).
constexpr float kToastLines = 3;
constexpr float kToastLineHeight = 60;
constexpr Vec2 kToastPadding{30, 16};

// Sprites, with the size they are painted at.
struct UISprite {
    std::string_view path;
    Vec2 size;
};
constexpr UISprite kSprites[] = {
    {"Sprite/ui/panel", {1080, 520}},
    {kGreenButton, {110, 72}},
    {kOrangeButton, {110, 72}},
    {kBlueButton, {100, 100}},
    {"Sprite/ui/bar_bg", {900, 44}},
    {"Sprite/ui/bar_fill", {884, 28}},
    {"Sprite/ui/bar_fill_gold", {884, 28}},
    {"Sprite/ui/counter_bg", {400, 96}},
    {"Sprite/ui/icon_cash", {76, 76}},
    {"Sprite/ui/icon_coin", {76, 76}},
    {"Sprite/ui/icon_card2048", {76, 76}},
    {"Sprite/ui/icon_settings", {68, 68}},
    {"Sprite/ui/icon_checkin", {68, 68}},
    {"Sprite/ui/icon_phone", {68, 68}},
    {"Sprite/ui/money_item", {72, 72}},
    {"Sprite/ui/coin_item", {72, 72}},
    {"Sprite/ui/toast_bg", {820, 110}},
    {kSlotIcon, {84, 84}},
    {kLabelTag, {200, 34}},
};

void registerFlyItem(engine::Resources& resources, const char* path, std::string_view sprite) {
    resources.addTemplate(path, [sprite](GameObject& item) {
        item.transform().size = {72, 72};
        layout::addImage(item, sprite, false);
        item.addComponent<FlyCoinMoney>();
        item.addComponent<AutoKillSelf>();
    });
}
}  // namespace

void registerUiContent(engine::Resources& resources) {
    for (const UISprite& sprite : kSprites) resources.addSprite(std::string(sprite.path), sprite.size);
    registerPopupKitSprites(resources);
    resources.addTemplate(ShowMessageToast::kTemplate, [&resources](GameObject& toast) {
        toast.transform().localPosition = {0, 200, 0};
        toast.transform().size = {820, kToastLines * kToastLineHeight + 2 * kToastPadding.y};
        // Room for three lines: a long message wraps at the template's size instead of
        // shrinking, and the backing fits the lines it takes.
        engine::Text& text =
            layout::addLabel(layout::place(toast, "Text", {}, {780, kToastLines * kToastLineHeight}), 40, false);
        text.backing = resources.sprite("Sprite/ui/toast_bg");
        text.backingPadding = kToastPadding;
        toast.addComponent<ShowMessageToast>();
    });
    registerFlyItem(resources, FlyCoinMoney::kMoneyTemplate, "Sprite/ui/money_item");
    registerFlyItem(resources, FlyCoinMoney::kCoinTemplate, "Sprite/ui/coin_item");
}

}  // namespace game
