// The key help's template: a row per key, its caps on the left and what it does on the right.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "keyboard/KeyHelpPanel.h"
#include "keyboard/KeyTexts.h"
#include "popups/PanelCallback.h"
#include "ui/Layout.h"
#include "ui/PopupKit.h"

namespace game {

namespace {
constexpr float kRowStep = 112;
constexpr float kFrameWidth = 980;
constexpr engine::Vec2 kCapSize{330, 84};
// x counts from the middle of the frame and places the cap by its centre: -490 + 60 + 165 = -265,
// so its left edge lies 60 inside the frame.
constexpr float kCapX = -kFrameWidth / 2 + 60 + kCapSize.x / 2;
constexpr float kTextLeft = kCapX + kCapSize.x / 2 + 28;
constexpr float kTextRight = kFrameWidth / 2 - 50;
constexpr float kKeysFont = 36;
constexpr float kWhatFont = 34;
}  // namespace

// The frame's height follows the number of rows, so a row added to kHelpRows needs no change here:
// 11 rows give 190 + 11 * 112 = 1422.
void KeyHelpPanel::buildTemplate(engine::GameObject& root) {
    const auto rows = static_cast<float>(key_texts::kHelpRows.size());
    const float height = 190 + rows * kRowStep;
    PopupFrame frame = addPopupFrame(root, {kFrameWidth, height}, key_texts::kTitle.current());
    KeyHelpPanel& panel = root.addComponent<KeyHelpPanel>();
    // The centre of the first row, 110 being kept free above it for the title: 711 - 110 - 56 =
    // 545. The eleventh row is then at -575 and ends at -631, which leaves 80 below it.
    float y = height / 2 - 110 - kRowStep / 2;
    int index = 0;
    for (const key_texts::HelpRow& row : key_texts::kHelpRows) {
        const std::string name = "Row" + std::to_string(index++);
        engine::GameObject& line = layout::place(root, name, {0, y, 0}, {kFrameWidth - 80, kRowStep});
        engine::GameObject& cap = layout::place(line, "Keys", {kCapX, 0, 0}, kCapSize);
        layout::addImage(cap, kKeyCapSprite, false);
        engine::Text& keys = addPanelLabel(cap, "Text", {0, 4, 0}, kCapSize - engine::Vec2{24, 16}, kKeysFont, true);
        keys.setText(std::string(row.keys));
        keys.richText = false;
        // The label is placed by its centre, so the space from -72 to 440 becomes a label 512 wide
        // at x = 184.
        const engine::Vec3 textAt{(kTextLeft + kTextRight) / 2, 0, 0};
        engine::Text& what = addPanelLabel(line, "What", textAt, {kTextRight - kTextLeft, kRowStep - 8}, kWhatFont);
        what.setText(std::string(row.what.current()));
        what.align = engine::Text::Align::Left;
        y -= kRowStep;
    }
    frame.close.addListener(whileOpen(panel, [](KeyHelpPanel& p) { p.close(); }));
}

}  // namespace game
