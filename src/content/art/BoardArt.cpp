// The board's pictures: the playing field with its four lanes, the bar below it with the
// draw-card slot, the deal and shuffle buttons, the guide hands, the shuffle whirl and the
// drop highlight.
#include <algorithm>
#include <cmath>

#include "content/art/ArtCatalog.h"
#include "content/art/ArtKit.h"
#include "content/art/BoardArtLayout.h"

namespace game::art {

namespace {
constexpr float kPi = 3.14159265358979f;

void frameBackground(Vec2 size, Picture& p) {
    // Square and edge to edge, so the screen colour shows around the panel's rounded corners.
    p.roundRect({0, 0, size.x, size.y}, 0, Paint::solid(hex(kScreen)));
    const Box panel{16, 8, size.x - 32, size.y - 16};
    softShadow(p, panel, 44, 0.45f, 18);
    p.roundRect(panel, 44, Paint::vertical(hex(0x33448C), hex(0x26326B)));
    p.roundRect(panel, 44, Paint::solid(hex(0xFFFFFF, 0.14f))).stroke = 4;
    for (float x : kLaneCentres) {
        // Lane centres are offsets from the middle of the picture, so the lanes stay centred when
        // the width changes, while their top and bottom gaps stay fixed.
        const Box lane{size.x / 2 + x - kLaneWidth / 2, kLaneTop, kLaneWidth, size.y - kLaneTop - kLaneBottomGap};
        p.roundRect(lane, 30, Paint::vertical(hex(0x141B42, 0.55f), hex(0x141B42, 0.35f)));
        p.roundRect(lane, 30, Paint::solid(hex(0xFFFFFF, 0.07f))).stroke = 3;
        // Where the first card of the lane lands.
        const Box slot{size.x / 2 + x - 115, size.y / 2 - 240 - 95, 230, 190};
        p.roundRect(slot.inset(6), 22, Paint::solid(hex(0xFFFFFF, 0.05f)));
        p.roundRect(slot.inset(6), 22, Paint::solid(hex(0xFFFFFF, 0.16f))).stroke = 3;
        // Two crossed bars form a plus in the middle of the empty slot.
        p.roundRect({slot.centre().x - 22, slot.centre().y - 4, 44, 8}, 4, Paint::solid(hex(0xFFFFFF, 0.16f)));
        p.roundRect({slot.centre().x - 4, slot.centre().y - 22, 8, 44}, 4, Paint::solid(hex(0xFFFFFF, 0.16f)));
    }
}

void barBackground(Vec2 size, Picture& p) {
    p.roundRect({0, 0, size.x, size.y}, 0, Paint::solid(hex(kScreen)));
    // The box ends 78 below the picture (18 + 60), more than the radius of 56, so the rounded
    // lower corners fall wholly outside.
    const Box bar{0, 18, size.x, size.y + 60};  // rounded top; the bottom runs off the screen
    p.roundRect(bar.offset(0, -6), 56, Paint::solid(hex(kInk, 0.35f))).feather = 14;
    p.roundRect(bar, 56, Paint::vertical(hex(0x2A3A7A), hex(0x151C40)));
    p.roundRect({24, 22, size.x - 48, 6}, 3, Paint::solid(hex(0xFFFFFF, 0.18f)));
    // The draw card's home, a soft well with a glowing rim.
    const Box well{size.x / 2 - kDrawSlotSize.x / 2, size.y / 2 - kDrawCardOffsetY - kDrawSlotSize.y / 2, kDrawSlotSize.x,
                   kDrawSlotSize.y};
    // The glow goes down before the well, which then darkens its middle and leaves the light
    // around the rim.
    p.circle(well.centre(), 190, Paint::radial(hex(0x6FB7FF, 0.28f), hex(0x6FB7FF, 0)));
    p.roundRect(well, 30, Paint::solid(hex(0x0B1030, 0.45f)));
    p.roundRect(well, 30, Paint::solid(hex(0x9CCBFF, 0.45f))).stroke = 4;
}

/// Three fanned cards and a plus badge: more cards.
void dealIcon(Picture& p, Vec2 c, float k) {
    const Box card{c.x - 26 * k, c.y - 34 * k, 52 * k, 68 * k};
    const unsigned rims[] = {0xE69F00, 0x56B4E9, 0xFFFFFF};
    // The cards are offset by -14, 0 and 14 units of k and turned by -16, 0 and 16 degrees. Each
    // is painted whole before the next, so the right one ends on top.
    for (int i = 0; i < 3; ++i) {
        const float angle = (i - 1) * 16.f;
        Box b = card.offset((i - 1) * 14 * k, 0);
        // Shadow, rim and face share one angle; a layer left unturned would stick out from its
        // card.
        p.roundRect(b.offset(0, 3 * k), 9 * k, Paint::solid(hex(kInk, 0.35f))).rotation = angle;
        p.roundRect(b, 9 * k, Paint::solid(hex(rims[i]))).rotation = angle;
        p.roundRect(b.inset(5 * k), 6 * k, Paint::solid(hex(0xFFFFFF))).rotation = angle;
    }
    const Vec2 badge{c.x + 30 * k, c.y + 22 * k};
    p.circle(badge, 17 * k, Paint::solid(hex(0xFF5A4E)));
    p.circle(badge, 17 * k, Paint::solid(hex(0xFFFFFF))).stroke = 3 * k;
    p.roundRect({badge.x - 9 * k, badge.y - 2.5f * k, 18 * k, 5 * k}, 2.5f * k, Paint::solid(hex(0xFFFFFF)));
    p.roundRect({badge.x - 2.5f * k, badge.y - 9 * k, 5 * k, 18 * k}, 2.5f * k, Paint::solid(hex(0xFFFFFF)));
}

/// Two crossing arrows, both pointing right.
void shuffleIcon(Picture& p, Vec2 c, float k) {
    for (int dir : {-1, 1}) {
        const float angle = 28.f * dir;  // clockwise on screen: +28 points down-right
        const float a = angle * kPi / 180;
        const Vec2 along{std::cos(a), std::sin(a)};
        // The unit vector at right angles to the shaft, used to spread the arrowhead's base to
        // both sides.
        const Vec2 side{-along.y, along.x};
        const float half = 36 * k;
        p.roundRect({c.x - half, c.y - 5 * k, 2 * half, 10 * k}, 5 * k, Paint::solid(hex(0xFFFFFF))).rotation = angle;
        const Vec2 tip = c + along * (half + 14 * k);
        // The head runs from 28 k to 50 k along the shaft, which itself ends at 36 k. The overlap
        // of 8 k hides the joint.
        const Vec2 back = c + along * (half - 8 * k);
        p.polygon({tip, back + side * (15 * k), back - side * (15 * k)}, Paint::solid(hex(0xFFFFFF)));
    }
}

void button(Vec2 size, Picture& p, unsigned color, void (*icon)(Picture&, Vec2, float)) {
    // The drawing is laid out for 240 by 120 and scaled by the tighter side: at 480 by 120 k stays
    // 1, and only the pill gets wider.
    const float k = std::min(size.x / 240, size.y / 120);
    const Box face{6 * k, 4 * k, size.x - 12 * k, size.y - 12 * k};
    softShadow(p, face, face.h / 2, 0.4f, 10 * k);
    glossyPill(p, face, hex(color), face.h / 2);
    // Set slightly above the face's middle: at k = 1 and height 120 the face spans 4 to 112, and
    // the icon is centred on 54 instead of 58.
    icon(p, {size.x / 2, face.y + (face.h - 8 * k) / 2}, k);
}

/// A white cartoon glove pointing up, outlined in ink; its fingertip is the top centre.
void hand(Vec2 size, Picture& p) {
    const float k = std::min(size.x / 120, size.y / 150);
    struct Part {
        Box box;
        float radius, rotation;
    };
    const Part parts[] = {
        {{42 * k, 6 * k, 26 * k, 80 * k}, 13 * k, 0},    // index finger
        {{24 * k, 60 * k, 78 * k, 66 * k}, 24 * k, 0},   // fist
        {{10 * k, 74 * k, 34 * k, 22 * k}, 11 * k, -35}, // thumb
    };
    // The negative inset grows each part by 5 k, and the radius grows with it to keep the rim
    // even. All ink goes down before any white, so the parts merge into one outline without lines
    // between them.
    for (const Part& part : parts) p.roundRect(part.box.inset(-5 * k), part.radius + 5 * k, Paint::solid(hex(kInk))).rotation = part.rotation;
    p.roundRect({34 * k, 120 * k, 58 * k, 26 * k}, 8 * k, Paint::solid(hex(kInk)));
    for (const Part& part : parts) p.roundRect(part.box, part.radius, Paint::vertical(hex(0xFFFFFF), hex(0xE3E8F5))).rotation = part.rotation;
    // Strokes at x 66, 76 and 86, painted after the fist, which would otherwise hide them.
    for (int i = 0; i < 3; ++i)  // the folded fingers
        p.roundRect({(70 + i * 10.f) * k - 4 * k, 66 * k, 4 * k, 26 * k}, 2 * k, Paint::solid(hex(kInk, 0.55f)));
    p.roundRect({38 * k, 122 * k, 50 * k, 20 * k}, 6 * k, Paint::vertical(hex(0x5AA9FF), hex(0x2F6FD6)));
    p.ellipse({47 * k, 12 * k, 9 * k, 20 * k}, Paint::solid(hex(0xFFFFFF, 0.9f)));
}

void whirlGlow(Vec2 size, Picture& p) {
    const Vec2 c{size.x / 2, size.y / 2};
    const float r = std::min(size.x, size.y) / 2;
    // Both glows fade to zero alpha at their rim, so no hard circle edge appears.
    p.circle(c, r, Paint::radial(hex(0xB78CFF, 0.85f), hex(0x5B3CC4, 0)));
    p.circle(c, r * 0.7f, Paint::radial(hex(0x7FE3FF, 0.6f), hex(0x7FE3FF, 0)));
}

void whirlLines(Vec2 size, Picture& p) {
    const Vec2 c{size.x / 2, size.y / 2};
    const float reach = std::min(size.x, size.y) / 2;
    constexpr int kArms = 4, kSegments = 18;
    for (int arm = 0; arm < kArms; ++arm) {
        for (int s = 0; s < kSegments; ++s) {
            const float t0 = static_cast<float>(s) / kSegments, t1 = static_cast<float>(s + 1) / kSegments;
            // A point on a spiral arm for t from 0 to 1. The arms start a quarter turn apart and
            // each winds a further 2.6 radians while the radius grows from 0.08 to 0.93 of the
            // reach. For arm 1 at t = 0.5 the angle is about 2.87 and the radius 0.505 of the
            // reach.
            const auto at = [&](float t) {
                const float angle = arm * 2 * kPi / kArms + t * 2.6f;
                const float r = reach * (0.08f + 0.85f * t);
                return Vec2{c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
            };
            const Vec2 a = at(t0), b = at(t1);
            const Vec2 d = b - a;
            // The lower bound avoids a division by zero when the picture is so small that both
            // ends coincide.
            const float len = std::max(std::sqrt(d.x * d.x + d.y * d.y), 1e-3f);
            const Vec2 n{-d.y / len, d.x / len};
            // Half widths, tapering from 0.05 of the reach to 0.01. One segment's end width is the
            // next one's start width, so the arm narrows without steps.
            const float w0 = reach * 0.05f * (1 - t0 * 0.8f), w1 = reach * 0.05f * (1 - t1 * 0.8f);
            // Arms alternate between pale blue and white. The alpha is constant within a segment
            // and falls from 0.95 at the centre to about 0.29 in the last one.
            const Color color = hex(arm % 2 ? 0xFFFFFF : 0xA8F0FF, 0.95f - 0.7f * t0);
            p.polygon({a + n * w0, b + n * w1, b - n * w1, a - n * w0}, Paint::solid(color));
        }
    }
}

void whirlWhite(Vec2 size, Picture& p) {
    p.circle({size.x / 2, size.y / 2}, std::min(size.x, size.y) * 0.3f, Paint::radial(hex(0xFFFFFF, 1), hex(0xFFFFFF, 0)));
}

void dropHighlight(Vec2 size, Picture& p) {
    const Box lane{4, 4, size.x - 8, size.y - 8};
    // The fill is translucent so that the lane and its cards stay visible through the highlight.
    p.roundRect(lane, 32, Paint::vertical(hex(0xFFFFFF, 0.30f), hex(0xFFFFFF, 0.12f)));
    p.roundRect(lane, 32, Paint::solid(hex(0xFFFFFF, 0.95f))).stroke = 7;
    p.roundRect(lane.inset(7), 26, Paint::solid(hex(0xFFFFFF, 0.35f))).stroke = 10;
}
}  // namespace

// Painters are stored by path, and adding a path again replaces the earlier painter. The two
// buttons need lambdas because their shared painter also takes a colour and an icon, while the
// rest already have the catalogue's signature.
void addBoardArt(ArtCatalog& catalog) {
    catalog.add("Sprite/board/frame_bg", frameBackground);
    catalog.add("Sprite/board/bottom_bg", barBackground);
    catalog.add("Sprite/board/deal_button", [](Vec2 size, Picture& p) { button(size, p, 0x34B556, dealIcon); });
    catalog.add("Sprite/board/shuffle_button", [](Vec2 size, Picture& p) { button(size, p, 0x7A5CE8, shuffleIcon); });
    catalog.add("Sprite/board/hand", hand);
    catalog.add("Sprite/board/hand2", hand);
    catalog.add("Sprite/board/shuffle_color", whirlGlow);
    catalog.add("Sprite/board/shuffle_line", whirlLines);
    catalog.add("Sprite/board/shuffle_white", whirlWhite);
    catalog.add(kDropHighlightSprite, dropHighlight);
}

}  // namespace game::art
