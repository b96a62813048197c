// The board's pictures: the cards, the playing field with its four lanes, the bar below it with the
// draw-card slot, the deal and shuffle buttons, the guide hands, the shuffle whirl and the
// drop highlight.
#include <algorithm>
#include <cmath>

#include "board/BoardContent.h"
#include "board/art/BoardArtLayout.h"
#include "board/art/CardArt.h"
#include "ui/art/ArtCatalog.h"
#include "ui/art/ArtKit.h"

namespace game::art {

namespace {
using engine::kPi;

// Places each lane by its centre's offset from the middle of the picture. Lanes are 240 wide and
// their centres 255 apart, which leaves gaps of 15: the first ends at -262.5 and the second starts
// at -247.5.
void frameBackground(Vec2 size, Picture& p) {
    p.roundRect({0, 0, size.x, size.y}, 0, Paint::solid(hex(kScreen)));
    const Box panel{16, 8, size.x - 32, size.y - 16};
    softShadow(p, panel, 44, 0.45f, 18);
    outlinedBox(p, panel, 44, Paint::vertical(hex(0x33448C), hex(0x26326B)), hex(0xFFFFFF, 0.14f), 4);
    for (float x : kLaneCentres) {
        const Box lane{size.x / 2 + x - kLaneWidth / 2, kLaneTop, kLaneWidth, size.y - kLaneTop - kLaneBottomGap};
        outlinedBox(p, lane, 30, Paint::vertical(hex(0x141B42, 0.55f), hex(0x141B42, 0.35f)), hex(0xFFFFFF, 0.07f), 3);
        // Where the first card of the lane lands.
        const Box slot{size.x / 2 + x - 115, size.y / 2 - 240 - 95, 230, 190};
        // The slot measures 230 by 190, so taking off 115 and 95 centres it on the lane, 240 above
        // the picture's middle.
        outlinedBox(p, slot.inset(6), 22, Paint::solid(hex(0xFFFFFF, 0.05f)), hex(0xFFFFFF, 0.16f), 3);
        // Two crossed bars, 44 long and 8 thick, make a plus at the slot's centre.
        p.roundRect({slot.centre().x - 22, slot.centre().y - 4, 44, 8}, 4, Paint::solid(hex(0xFFFFFF, 0.16f)));
        p.roundRect({slot.centre().x - 4, slot.centre().y - 22, 8, 44}, 4, Paint::solid(hex(0xFFFFFF, 0.16f)));
    }
}

void barBackground(Vec2 size, Picture& p) {
    p.roundRect({0, 0, size.x, size.y}, 0, Paint::solid(hex(kScreen)));
    const Box bar{0, 18, size.x, size.y + 60};  // rounded top; the bottom runs off the screen
    // The shadow goes in before the bar and 6 higher, so it shows as a soft dark edge above the
    // rounded top.
    p.roundRect(bar.offset(0, -6), 56, Paint::solid(hex(kInk, 0.35f))).feather = 14;
    // The box ends 78 below the picture, more than the corner radius of 56, so the lower corners
    // are never seen.
    p.roundRect(bar, 56, Paint::vertical(hex(0x2A3A7A), hex(0x151C40)));
    p.roundRect({24, 22, size.x - 48, 6}, 3, Paint::solid(hex(0xFFFFFF, 0.18f)));
    // The draw card's home, a soft well with a glowing rim.
    const Box well{size.x / 2 - kDrawSlotSize.x / 2, size.y / 2 - kDrawCardOffsetY - kDrawSlotSize.y / 2,
                   kDrawSlotSize.x, kDrawSlotSize.y};
    // The well's half diagonal is about 165, so a glow of radius 190 spills past its corners
    // before fading to nothing.
    p.circle(well.centre(), 190, Paint::radial(hex(0x6FB7FF, 0.28f), hex(0x6FB7FF, 0)));
    outlinedBox(p, well, 30, Paint::solid(hex(0x0B1030, 0.45f)), hex(0x9CCBFF, 0.45f), 4);
}

/// Three fanned cards and a plus badge: more cards.
void dealIcon(Picture& p, Vec2 c, float k) {
    const Box card{c.x - 26 * k, c.y - 34 * k, 52 * k, 68 * k};
    const unsigned rims[] = {0xE69F00, 0x56B4E9, 0xFFFFFF};
    for (int i = 0; i < 3; ++i) {
        // One factor of -1, 0 or 1 sets both tilt and shift: the cards lean -16, 0 and 16 degrees
        // and move -14k, 0 and 14k sideways. Later cards cover earlier ones.
        const float angle = (i - 1) * 16.f;
        Box b = card.offset((i - 1) * 14 * k, 0);
        p.roundRect(b.offset(0, 3 * k), 9 * k, Paint::solid(hex(kInk, 0.35f))).rotation = angle;
        p.roundRect(b, 9 * k, Paint::solid(hex(rims[i]))).rotation = angle;
        p.roundRect(b.inset(5 * k), 6 * k, Paint::solid(hex(0xFFFFFF))).rotation = angle;
    }
    const Vec2 badge{c.x + 30 * k, c.y + 22 * k};
    p.circle(badge, 17 * k, Paint::solid(hex(0xFF5A4E)));
    // Setting a stroke draws this circle as a ring, so the red disc beneath stays visible.
    p.circle(badge, 17 * k, Paint::solid(hex(0xFFFFFF))).stroke = 3 * k;
    p.roundRect({badge.x - 9 * k, badge.y - 2.5f * k, 18 * k, 5 * k}, 2.5f * k, Paint::solid(hex(0xFFFFFF)));
    p.roundRect({badge.x - 2.5f * k, badge.y - 9 * k, 5 * k, 18 * k}, 2.5f * k, Paint::solid(hex(0xFFFFFF)));
}

/// Two crossing arrows, both pointing right.
void shuffleIcon(Picture& p, Vec2 c, float k) {
    for (int dir : {-1, 1}) {
        const float angle = 28.f * dir;  // clockwise on screen: +28 points down-right
        const float a = engine::radians(angle);
        const Vec2 along{std::cos(a), std::sin(a)};
        // `along` turned by a quarter, used to spread the base of the arrowhead to both sides of
        // the shaft.
        const Vec2 side{-along.y, along.x};
        const float half = 36 * k;
        p.roundRect({c.x - half, c.y - 5 * k, 2 * half, 10 * k}, 5 * k, Paint::solid(hex(0xFFFFFF))).rotation = angle;
        // The head runs from 28k to 50k along the arrow, while the shaft ends at 36k. There the
        // head is still about 9.5k wide on each side against the shaft's 5k, so it hides the
        // shaft's round end.
        const Vec2 tip = c + along * (half + 14 * k);
        const Vec2 back = c + along * (half - 8 * k);
        p.polygon({tip, back + side * (15 * k), back - side * (15 * k)}, Paint::solid(hex(0xFFFFFF)));
    }
}

// Shared by the board's buttons, which differ in colour and icon. Sizes are designed for 240 by
// 120 and scaled by the smaller ratio, so a 480 by 120 button keeps k = 1 and its icon is not
// stretched.
void button(Vec2 size, Picture& p, unsigned color, void (*icon)(Picture&, Vec2, float)) {
    const float k = std::min(size.x / 240, size.y / 120);
    const Box face{6 * k, 4 * k, size.x - 12 * k, size.y - 12 * k};
    softShadow(p, face, face.h / 2, 0.4f, 10 * k);
    glossyPill(p, face, hex(color), face.h / 2);
    // The icon sits 4k above the middle of the face: at 240 by 120 the face spans 4 to 112 and the
    // icon's centre is at 54.
    icon(p, {size.x / 2, face.y + (face.h - 8 * k) / 2}, k);
}

/// A white cartoon glove pointing up, outlined in ink; its fingertip is the top centre.
void hand(Vec2 size, Picture& p) {
    // All parts are laid out on a 120 by 150 design and scaled alike, so the glove keeps its
    // proportions in any size.
    const float k = std::min(size.x / 120, size.y / 150);
    const float ink = 4 * k;
    const Color glove = hex(0xFFFFFF), shade = hex(0xDDE3F2);
    struct Part {
        Box box;
        float radius, rotation;
    };
    const Part thumb{{10 * k, 78 * k, 40 * k, 24 * k}, 12 * k, -32};
    const Part fist{{28 * k, 60 * k, 70 * k, 64 * k}, 22 * k, 0};
    const Part index{{44 * k, 6 * k, 26 * k, 78 * k}, 13 * k, 0};
    const Part curled[3] = {{{62 * k, 58 * k, 38 * k, 20 * k}, 10 * k, 0},
                            {{64 * k, 76 * k, 36 * k, 20 * k}, 10 * k, 0},
                            {{62 * k, 94 * k, 36 * k, 20 * k}, 10 * k, 0}};
    const auto outlined = [&](const Part& part) {
        // A negative inset grows the box by the ink width on every side. The radius grows by the
        // same amount, which keeps the outline even around the corners.
        p.roundRect(part.box.inset(-ink), part.radius + ink, Paint::solid(hex(kInk))).rotation = part.rotation;
        p.roundRect(part.box, part.radius, Paint::vertical(glove, shade)).rotation = part.rotation;
    };
    // The cuff is drawn first, so the fist, which reaches down to 124k, overlaps its top edge at
    // 118k.
    p.roundRect({34 * k, 118 * k, 58 * k, 28 * k}, 9 * k, Paint::solid(hex(kInk)));  // cuff outline
    p.roundRect({38 * k, 121 * k, 50 * k, 21 * k}, 6 * k, Paint::vertical(hex(0x5AA9FF), hex(0x2F6FD6)));
    outlined(thumb);
    outlined(fist);
    for (const Part& finger : curled) outlined(finger);  // each outlined: the gaps read as folds
    // Drawn after the curled fingers to cover their left ends, so the pointing finger lies in
    // front.
    outlined(index);
    p.ellipse({50 * k, 12 * k, 8 * k, 22 * k}, Paint::solid(hex(0xFFFFFF, 0.95f)));  // shine on the tip
}

void whirlGlow(Vec2 size, Picture& p) {
    const Vec2 c{size.x / 2, size.y / 2};
    // Half the short side, so the glow reaches zero alpha by the picture's edge and shows no cut.
    const float r = shortSide(size) / 2;
    p.circle(c, r, Paint::radial(hex(0xB78CFF, 0.85f), hex(0x5B3CC4, 0)));
    p.circle(c, r * 0.7f, Paint::radial(hex(0x7FE3FF, 0.6f), hex(0x7FE3FF, 0)));
}

/// Four spiral arms as trails of soft dots, thick and bright at the centre, thin and faint
/// at the rim: overlapping dots leave no seams, and the softness hides the stretch when the
/// whirl blows up.
void whirlLines(Vec2 size, Picture& p) {
    const Vec2 c{size.x / 2, size.y / 2};
    const float reach = shortSide(size) / 2;
    constexpr int kArms = 4, kDots = 96;
    for (int arm = 0; arm < kArms; ++arm)
        for (int d = 0; d < kDots; ++d) {
            // Dividing by kDots - 1 makes t run from exactly 0 at the first dot to exactly 1 at
            // the last.
            const float t = static_cast<float>(d) / (kDots - 1);
            // The arms start a quarter turn apart, and each winds 2.6 radians, about 149 degrees,
            // on its way out.
            const float angle = arm * 2 * kPi / kArms + t * 2.6f;
            const float r = reach * (0.08f + 0.84f * t);
            // The radius shrinks from 0.055 to about 0.014 of the reach. Near the rim neighbouring
            // dots lie about 0.027 apart, just under their diameter of 0.0275, so fewer dots or a
            // longer winding would open gaps.
            const float dot = reach * 0.055f * (1 - 0.75f * t);
            const Color color = hex(arm % 2 ? 0xFFFFFF : 0xA8F0FF, 0.55f - 0.4f * t);
            p.circle({c.x + r * std::cos(angle), c.y + r * std::sin(angle)}, dot, Paint::solid(color)).feather =
                dot * 0.6f;
        }
}

void whirlWhite(Vec2 size, Picture& p) {
    // The spot fades out at 0.3 of the short side, well inside the picture's edge.
    p.circle({size.x / 2, size.y / 2}, shortSide(size) * 0.3f, Paint::radial(hex(0xFFFFFF, 1), hex(0xFFFFFF, 0)));
}

void dropHighlight(Vec2 size, Picture& p) {
    const Box lane{4, 4, size.x - 8, size.y - 8};
    outlinedBox(p, lane, 32, Paint::vertical(hex(0xFFFFFF, 0.30f), hex(0xFFFFFF, 0.12f)), hex(0xFFFFFF, 0.95f), 7);
    // A stroked second ring inside the bright rim softens its inner edge and leaves the middle to
    // the faint fill.
    p.roundRect(lane.inset(7), 26, Paint::solid(hex(0xFFFFFF, 0.35f))).stroke = 10;
}
}  // namespace

// Each key is the sprite name that its painter serves. The buttons need lambdas because a painter
// takes only a size and a picture, while `button` also wants a colour and an icon; both hands
// share one painter.
void addBoardArt(ArtCatalog& catalog) {
    addCardArt(catalog);
    catalog.add("Sprite/board/frame_bg", frameBackground);
    catalog.add("Sprite/board/bottom_bg", barBackground);
    catalog.add("Sprite/board/deal_button", [](Vec2 size, Picture& p) { button(size, p, 0x34B556, dealIcon); });
    catalog.add("Sprite/board/shuffle_button", [](Vec2 size, Picture& p) { button(size, p, 0x7A5CE8, shuffleIcon); });
    catalog.add("Sprite/board/hand", hand);
    catalog.add("Sprite/board/hand2", hand);
    catalog.add("Sprite/board/shuffle_color", whirlGlow);
    catalog.add("Sprite/board/shuffle_line", whirlLines);
    catalog.add("Sprite/board/shuffle_white", whirlWhite);
    catalog.add("Sprite/board/drop_highlight", dropHighlight);
}

}  // namespace game::art
