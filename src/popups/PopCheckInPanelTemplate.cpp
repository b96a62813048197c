// The check-in pop-up's template: six day tiles in two rows and the wide seventh day below,
// each with its reward and the mark a sign-in shows, then the claim (after a video) and "later".
#include <string>

#include "cashout/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/PanelCallback.h"
#include "popups/PopCheckInPanel.h"
#include "popups/PopupTexts.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kFrame{960, 1320};
constexpr Vec2 kTile{270, 300};
constexpr Vec2 kWideTile{830, 250};
constexpr Vec2 kRewardIcon{110, 110};
constexpr Vec2 kMark{130, 130};
// A 270 wide tile plus a gap of 20.
constexpr float kColumnStep = 290;
// Row centres. Row 1 spans 540 to 240, row 2 spans 220 to -80 and the 250 high seventh day -105 to
// -355, so a taller tile needs new values here.
constexpr float kRow1 = 390, kRow2 = 70, kRow3 = -230;

constexpr LanguageTexts kTitle{"Check-in diário", "Ежедневный вход", "เช็คอินรายวัน",
                               "Absen harian",    "दैनिक चेक-इन",      "Daily check-in"};
// The braces stand for the day number, filled in by addTile.
constexpr LanguageTexts kDay{"Dia {}", "День {}", "วันที่ {}", "Hari {}", "दिन {}", "Day {}"};
constexpr LanguageTexts kLater{"Depois", "Позже", "ภายหลัง", "Nanti", "बाद में", "Later"};

/// One reward on a tile: its icon, and the amount under it.
void addReward(GameObject& tile, Vec3 at, std::string_view icon, const std::string& amount) {
    layout::addImage(layout::place(tile, "icon", at, kRewardIcon), icon, false);
    addPanelLabel(tile, "amount", at + Vec3{0, -95, 0}, {kTile.x - 30, 60}, 44, true).setText(amount);
}

GameObject& addTile(GameObject& root, int day, Vec3 at, Vec2 size, std::string_view sprite) {
    GameObject& tile = layout::place(root, "Day" + std::to_string(day), at, size);
    layout::addImage(tile, sprite, false);
    // The band's centre sits 38 below the tile's top edge whatever the tile's height: y = 112 on a
    // small tile, 87 on the wide one.
    GameObject& band = layout::place(tile, "dayText", {0, size.y / 2 - 38, 0}, {size.x - 30, 48});
    layout::addLabel(band, 36).setText(kDay.with(std::to_string(day)));
    return tile;
}

/// The hidden mark of a day, stamped over the reward's picture at `at`.
engine::Weak<GameObject> addMark(GameObject& tile, int day, Vec3 at) {
    // Shifted right and down from the picture's centre, and larger than the icon, so it overlaps
    // the picture without being centred on it.
    GameObject& mark = layout::place(tile, "SignTag" + std::to_string(day), at + Vec3{40, -10, 0}, kMark);
    layout::addImage(mark, "Sprite/popups/sign_mark", false);
    // Starts hidden; updateSign activates it once the stored count reaches this day.
    mark.setActive(false);
    return mark;
}

std::string cashText(int amount) { return LanguageUtil::formatRmbAmount(static_cast<float>(amount), 0); }
}  // namespace

void PopCheckInPanel::buildTemplate(GameObject& root) {
    PopupFrame frame = addPopupFrame(root, kFrame, kTitle.current());
    PopCheckInPanel& panel = root.addComponent<PopCheckInPanel>();
    for (int day = 1; day < kDays; ++day) {
        // Days fill the rows from the left: day 5 gives column 1 and row 1, the middle of the
        // second row at x = 0, y = 70.
        const int column = (day - 1) % 3, row = (day - 1) / 3;
        GameObject& tile = addTile(root, day, {(column - 1) * kColumnStep, row == 0 ? kRow1 : kRow2, 0}, kTile,
                                   "Sprite/popups/day_tile");
        const Reward reward = rewardFor(day);
        // A small tile has room for one reward. Days 1 to 6 in the table pay either coins or cash;
        // an entry with both would show only its cash here, though signIn would pay both.
        if (reward.cash > 0) addReward(tile, {0, 20, 0}, "Sprite/ui/icon_cash", cashText(reward.cash));
        else addReward(tile, {0, 20, 0}, "Sprite/ui/icon_coin", std::to_string(reward.coins));
        // Stored at day - 1, the index updateSign compares with the sign-in count.
        panel.SignTags[static_cast<size_t>(day - 1)] = addMark(tile, day, {0, 20, 0});
    }
    GameObject& last = addTile(root, kDays, {0, kRow3, 0}, kWideTile, "Sprite/popups/day_tile_gold");
    // The seventh day pays both kinds, 7000 coins and 500 cash, so its wide tile shows them side
    // by side.
    const Reward big = rewardFor(kDays);
    addReward(last, {-200, 0, 0}, "Sprite/ui/icon_coin", std::to_string(big.coins));
    addReward(last, {100, 0, 0}, "Sprite/ui/icon_cash", cashText(big.cash));
    // With addMark's shift the mark lands at x = 320, to the right of both rewards, and its edge
    // at 385 stays inside the tile's half width of 415.
    panel.SignTags[kDays - 1] = addMark(last, kDays, {280, 0, 0});

    // Every sign-in needs a video: the claim always carries the video icon.
    addCaptionButton(root, "GetReward", {0, -470, 0}, {560, 140}, kGreenButton, popup_texts::kClaim.current(),
                     kVideoIcon)
        .button.addListener(whileOpen(panel, [](PopCheckInPanel& p) { p.GetReward(); }));
    // Leaves without signing in, just as the close control does; it is smaller than the claim.
    CaptionButton later = addCaptionButton(root, "GetOnly", {0, -590, 0}, {300, 84}, kBlueButton, kLater.current());
    later.caption.fontSize = 36;
    later.button.addListener(whileOpen(panel, [](PopCheckInPanel& p) { p.GetOnly(); }));
    frame.close.addListener(whileOpen(panel, [](PopCheckInPanel& p) { p.close(); }));
}

}  // namespace game
