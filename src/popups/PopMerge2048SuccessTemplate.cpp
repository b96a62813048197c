// The 2048 success pop-up's template: the shining 2048 card, the coin reward, the video claim
// and the small reward.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PanelCallback.h"
#include "popups/PopMerge2048Success.h"
#include "popups/PopupTexts.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
constexpr LanguageTexts kTitle{"2048 conseguido!", "2048 собрано!", "ทำ 2048 สำเร็จ!",
                               "2048 tercapai!",   "2048 बन गया!",  "2048 made!"};
constexpr unsigned kGold = 0xD98000;
}  // namespace

void PopMerge2048Success::buildTemplate(engine::GameObject& root) {
    PopupFrame frame = addPopupFrame(root, {900, 1000}, kTitle.current());
    PopMerge2048Success& panel = root.addComponent<PopMerge2048Success>();
    // The frame has to be built before this lookup, which relies on an object named "Title" under
    // the root.
    panel.titleImage = root.find("Title")->getComponent<engine::Image>();
    layout::addImage(layout::place(root, "picture", {0, 180, 0}, {460, 340}), "Sprite/popups/card2048_burst", false);
    // Groups the coin and the amount: their positions are relative to this object, so moving it
    // moves both.
    engine::GameObject& prize = layout::place(root, "prize", {0, -60, 0}, {420, 120});
    layout::addImage(layout::place(prize, "icon", {-130, 0, 0}, {100, 100}), "Sprite/ui/icon_coin", false);
    // The text box runs from -80 to 180 and the icon ends at -80, so they touch without
    // overlapping.
    engine::Text& reward = addPanelLabel(prize, "reward", {50, 0, 0}, {260, 110}, 84, true);
    reward.color = engine::Color::rgb(kGold);
    // Uses the constant that GetReward pays, giving "+2048"; changing it changes both.
    reward.setText('+' + std::to_string(kVideoCoins));
    panel.reward = &reward;
    // The video icon tells the player that this claim plays a video first.
    addCaptionButton(root, "GetReward", {0, -230, 0}, {560, 140}, kGreenButton, popup_texts::kClaim.current(),
                     kVideoIcon)
        .button.addListener(whileOpen(panel, [](PopMerge2048Success& p) { p.GetReward(); }));
    // The caption is left empty here because start fills it in through getOnlyText, set just
    // below.
    CaptionButton getOnly =
        addCaptionButton(root, "GetOnly", {0, -380, 0}, {520, 110}, kOrangeButton, "", "Sprite/ui/icon_coin");
    panel.getOnlyText = &getOnly.caption;
    getOnly.button.addListener(whileOpen(panel, [](PopMerge2048Success& p) { p.GetOnly(); }));
    // Goes through the panel's own close, so leaving without a reward resets the progress too.
    frame.close.addListener(whileOpen(panel, [](PopMerge2048Success& p) { p.close(); }));
}

}  // namespace game
