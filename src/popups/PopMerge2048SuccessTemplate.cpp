// The 2048 success pop-up's template: the shining 2048 card, the coin reward, the video claim
// and the small reward.
#include "popups/LanguageTexts.h"
#include "popups/PopMerge2048Success.h"
#include "popups/PopupLayout.h"
#include "popups/PopupTexts.h"

namespace game {

namespace {
using namespace popup_layout;
constexpr LanguageTexts kTitle{"2048 conseguido!", "2048 собрано!", "ทำ 2048 สำเร็จ!", "2048 tercapai!", "2048 बन गया!",
                               "2048 made!"};
constexpr engine::Color kGold = {0.85f, 0.5f, 0, 1};
}  // namespace

void PopMerge2048Success::buildTemplate(engine::GameObject& root) {
    PopMerge2048Success& panel = root.addComponent<PopMerge2048Success>();
    Frame parts = buildFrame(root, {900, 1000}, kTitle.current());
    panel.titleImage = &parts.title;
    engine::GameObject& frame = parts.frame;
    addImage(place(frame, "picture", {0, 180, 0}, {460, 340}), "Sprite/popups/card2048_burst");
    engine::GameObject& prize = place(frame, "prize", {0, -60, 0}, {420, 120});
    addImage(place(prize, "icon", {-130, 0, 0}, {100, 100}), "Sprite/ui/icon_coin");
    panel.reward = &addLabel(prize, "reward", {50, 0, 0}, {260, 110}, "+" + std::to_string(kVideoCoins), 84, kGold);
    bind(addButton(frame, "GetReward", {0, -230, 0}, {560, 140}, popup_texts::kClaim.current(), {.video = true}), panel,
         [](PopMerge2048Success& p) { p.GetReward(); });
    engine::Button& getOnly = addButton(frame, "GetOnly", {0, -380, 0}, {520, 110}, "",
                                        {.sprite = "Sprite/ui/button_orange", .icon = "Sprite/ui/icon_coin", .fontSize = 38});
    panel.getOnlyText = getOnly.gameObject().find("caption")->getComponent<engine::Text>();
    bind(getOnly, panel, [](PopMerge2048Success& p) { p.GetOnly(); });
    bind(addCloseButton(frame), panel, [](PopMerge2048Success& p) { p.close(); });
}

}  // namespace game
