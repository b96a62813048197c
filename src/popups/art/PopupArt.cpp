/*
 * Draws the small pop-ups' pictures from circles, boxes, polygons and shared art helpers.
 * addPopupArt ties each sprite path to a painter, which receives the size and the picture to fill.
 * Shapes land in the order they are added, so shadows and glows come first and highlights last.
 * Here y grows downwards, unlike in the pop-up layouts. Most measures are shares of the size, so
 * the pictures scale with it.
 */
#include "popups/art/PopupArt.h"

#include <algorithm>

#include "ui/art/ArtKit.h"
#include "board/art/CardArt.h"

namespace game::art {

namespace {
// Full and empty stars share centre, radius and shadow, so exchanging one for the other does not
// shift the outline. At 140 by 140 the centre is (70, 74.2) and the outer radius 65.8.
void starPicture(Vec2 size, Picture& p, bool full) {
    const Vec2 c{size.x / 2, size.y * 0.53f};
    const float r = shortSide(size) * 0.47f;
    star(p, c + Vec2{0, r * 0.08f}, r, r * 0.45f, hex(kInk, 0.35f));
    if (full) {
        // Three layers: a dark rim, a smaller face moved up a little so that more rim shows below,
        // and a small highlight up and to the left.
        star(p, c, r, r * 0.45f, hex(0xF29A00));
        star(p, c + Vec2{0, -r * 0.04f}, r * 0.86f, r * 0.39f, hex(0xFFD43B));
        star(p, c + Vec2{-r * 0.08f, -r * 0.12f}, r * 0.34f, r * 0.15f, hex(0xFFF3B0, 0.9f));
    } else {
        star(p, c, r, r * 0.45f, hex(0x8E9BBE));
        star(p, c, r * 0.8f, r * 0.36f, hex(0xD5DCEC));
    }
}

/// A switch: a rounded track, green with the knob on the right when on, grey with it left.
void switchPicture(Vec2 size, Picture& p, bool on) {
    // At 180 by 90 the track is 77.4 high with an end radius of 38.7, and runs from x 5.4 to
    // 174.6. The inset leaves room for the shadow.
    const float h = size.y * 0.86f, r = h / 2;
    const Box track{size.x * 0.03f, (size.y - h) / 2, size.x * 0.94f, h};
    softShadow(p, track, r, 0.3f, size.y * 0.08f);
    // On and off differ in the track's colours and the knob's place alone. The border is 5% of the
    // height, 3.87 at this size, and stays at 2 for tracks lower than 40.
    outlinedBox(p, track, r,
                on ? Paint::vertical(hex(0x5FD97A), hex(0x2DB84C)) : Paint::vertical(hex(0xB7C0D6), hex(0x8E9BBE)),
                hex(0xFFFFFF, 0.5f), std::max(2.f, h * 0.05f));
    const float knob = r * 0.82f;
    // The knob is centred on the track's rounded end: x 135.9 when on, 44.1 when off. Its radius
    // of 31.7 leaves about 7 of track around it.
    const Vec2 at{on ? track.x + track.w - r : track.x + r, track.y + r};
    // circle returns the shape just added, so the blur can be set on it afterwards.
    p.circle(at + Vec2{0, knob * 0.1f}, knob, Paint::solid(hex(kInk, 0.3f))).feather = knob * 0.2f;
    p.circle(at, knob, Paint::vertical(hex(0xFFFFFF), hex(0xE3E8F4)));
}

void musicIcon(Vec2 size, Picture& p) {
    // Round parts and stroke widths use the shorter side, so the note heads stay circles in a
    // picture that is not square.
    const float k = shortSide(size);
    const Color ink = hex(0xFFFFFF);
    // Two notes joined by a beam.
    p.circle({size.x * 0.32f, size.y * 0.74f}, k * 0.13f, Paint::solid(ink));
    p.circle({size.x * 0.72f, size.y * 0.66f}, k * 0.13f, Paint::solid(ink));
    // The stem overlaps its head: at 72 by 72 it spans x 28.8 to 33.8, while the head reaches
    // 32.4.
    p.roundRect({size.x * 0.4f, size.y * 0.2f, k * 0.07f, size.y * 0.55f}, k * 0.03f, Paint::solid(ink));
    p.roundRect({size.x * 0.8f, size.y * 0.14f, k * 0.07f, size.y * 0.53f}, k * 0.03f, Paint::solid(ink));
    // The beam's right edge at 0.87 is the right stem's 0.8 plus its width of 0.07, so the two
    // line up while the picture is square.
    p.polygon({{size.x * 0.4f, size.y * 0.2f},
               {size.x * 0.87f, size.y * 0.12f},
               {size.x * 0.87f, size.y * 0.26f},
               {size.x * 0.4f, size.y * 0.34f}},
              Paint::solid(ink));
}

void soundIcon(Vec2 size, Picture& p) {
    const float k = shortSide(size);
    const Color ink = hex(0xFFFFFF);
    const float cy = size.y / 2;
    // The waves first, as rings cut to their right half; then the speaker over the cut.
    for (float r : {0.2f, 0.34f}) p.circle({size.x * 0.5f, cy}, k * r, Paint::solid(ink)).stroke = k * 0.06f;
    // Erasing clears whatever is painted so far in the left half, so the speaker has to come after
    // it.
    p.roundRect({0, 0, size.x * 0.5f, size.y}, 0, Paint::solid(ink)).erase = true;
    // The box ends at 0.3 of a square picture and the horn starts at 0.26 with the same height, so
    // the two join without a seam.
    p.roundRect({size.x * 0.12f, cy - k * 0.14f, k * 0.18f, k * 0.28f}, k * 0.04f, Paint::solid(ink));
    p.polygon({{size.x * 0.26f, cy - k * 0.14f},
               {size.x * 0.52f, cy - k * 0.34f},
               {size.x * 0.52f, cy + k * 0.34f},
               {size.x * 0.26f, cy + k * 0.14f}},
              Paint::solid(ink));
}

void documentIcon(Vec2 size, Picture& p) {
    const float k = shortSide(size);
    // The page is sized from the shorter side and centred. Its lines start at 0.16 of that side
    // and step by 0.14; the last is shorter, 0.3 against 0.4, like the end of a paragraph.
    const Box page{size.x / 2 - k * 0.3f, size.y / 2 - k * 0.38f, k * 0.6f, k * 0.76f};
    p.roundRect(page, k * 0.07f, Paint::solid(hex(0xFFFFFF)));
    for (int line = 0; line < 4; ++line)
        p.roundRect(
            {page.x + k * 0.1f, page.y + k * (0.16f + 0.14f * line), page.w - k * (line == 3 ? 0.3f : 0.2f), k * 0.06f},
            k * 0.03f, Paint::solid(hex(0x8E9BBE)));
}

/// A sign-in day: a light rounded tile with a soft shadow.
void dayTile(Vec2 size, Picture& p, unsigned top, unsigned bottom) {
    const float r = shortSide(size) * 0.14f;
    // Leaves 6 at the sides, 4 above and 8 below, the larger gap being where a shadow falls.
    const Box body{6, 4, size.x - 12, size.y - 12};
    softShadow(p, body, r, 0.3f, 8);
    outlinedBox(p, body, r, Paint::vertical(hex(top), hex(bottom)), hex(0xFFFFFF, 0.8f), 4);
    // The header band is capped at 56, which holds for bodies of 200 and more: both registered
    // tiles, 300 and 250 high, get 56. It is painted after the outline and so covers it along the
    // top.
    p.roundRect({body.x, body.y, body.w, std::min(56.f, body.h * 0.28f)}, r, Paint::solid(hex(0x3B4EA8, 0.9f)));
}

/// The mark of a day signed in: a green seal with a white tick.
void signMark(Vec2 size, Picture& p) {
    const float k = shortSide(size);
    const Vec2 c{size.x / 2, size.y / 2};
    p.circle(c + Vec2{0, k * 0.04f}, k * 0.44f, Paint::solid(hex(kInk, 0.35f))).feather = k * 0.06f;
    p.circle(c, k * 0.44f, Paint::vertical(hex(0x6BE58A), hex(0x1F9E3E)));
    // A stroked circle is a ring; it sits just inside the seal's edge.
    p.circle(c, k * 0.37f, Paint::solid(hex(0xFFFFFF, 0.85f))).stroke = k * 0.04f;
    // The short bar is turned 45 degrees and the long one -50, so they lean towards each other and
    // meet as a tick.
    p.roundRect({c.x - k * 0.22f, c.y - k * 0.02f, k * 0.2f, k * 0.09f}, k * 0.045f, Paint::solid(hex(0xFFFFFF)))
        .rotation = 45;
    p.roundRect({c.x - k * 0.08f, c.y - k * 0.08f, k * 0.36f, k * 0.09f}, k * 0.045f, Paint::solid(hex(0xFFFFFF)))
        .rotation = -50;
}

/// A heap of banknotes with a coin, for the cash gifts.
void cashPile(Vec2 size, Picture& p) {
    const float w = size.x * 0.62f, h = size.y * 0.36f;
    // The glow fades to zero alpha of the same colour, so it has no visible rim.
    p.circle({size.x / 2, size.y * 0.55f}, shortSide(size) * 0.48f,
             Paint::radial(hex(0xFFF3B0, 0.8f), hex(0xFFF3B0, 0)));
    // The notes go from the lowest to the highest, each partly covering the one before; the
    // differing angles make the heap look loose. The coin comes last, in front.
    banknote(p, {size.x * 0.12f, size.y * 0.5f, w, h}, -14);
    banknote(p, {size.x * 0.26f, size.y * 0.4f, w, h}, 10);
    banknote(p, {size.x * 0.18f, size.y * 0.3f, w, h}, -4);
    coin(p, {size.x * 0.76f, size.y * 0.7f}, shortSide(size) * 0.15f);
}

/// A heap of coins.
void coinPile(Vec2 size, Picture& p) {
    const float r = shortSide(size) * 0.17f;
    p.circle({size.x / 2, size.y * 0.55f}, shortSide(size) * 0.48f,
             Paint::radial(hex(0xFFF3B0, 0.8f), hex(0xFFF3B0, 0)));
    // Centres as shares of the size: three coins, then two, then one, from the bottom up. At 420
    // by 340 the radius is 57.8 and neighbours in a row are 84 apart, so they overlap.
    const Vec2 at[] = {{0.3f, 0.72f}, {0.5f, 0.76f}, {0.7f, 0.72f}, {0.4f, 0.56f}, {0.6f, 0.56f}, {0.5f, 0.4f}};
    for (Vec2 a : at) coin(p, {size.x * a.x, size.y * a.y}, r);
}

/// The 2048 card in a burst of light.
void card2048Burst(Vec2 size, Picture& p) {
    p.circle({size.x / 2, size.y / 2}, shortSide(size) * 0.5f, Paint::radial(hex(0xFFF3B0, 0.9f), hex(0xFFF3B0, 0)));
    // Painted over the glow and before the stars, so the sparkles are not hidden by the card.
    paintCardCentred(2048, size, 0.72f, p);
    star(p, {size.x * 0.16f, size.y * 0.22f}, shortSide(size) * 0.07f, shortSide(size) * 0.03f, hex(0xFFFFFF));
    star(p, {size.x * 0.86f, size.y * 0.3f}, shortSide(size) * 0.05f, shortSide(size) * 0.02f, hex(0xFFFFFF));
    star(p, {size.x * 0.8f, size.y * 0.84f}, shortSide(size) * 0.06f, shortSide(size) * 0.025f, hex(0xFFFFFF));
}
}  // namespace

// Painters that take just a size and a picture are passed as they are; those with a further
// argument are wrapped in a lambda that fixes it. The paths must equal those in PopupContent.cpp.
void addPopupArt(ArtCatalog& catalog) {
    catalog.add("Sprite/popups/star_full", [](Vec2 s, Picture& p) { starPicture(s, p, true); });
    catalog.add("Sprite/popups/star_empty", [](Vec2 s, Picture& p) { starPicture(s, p, false); });
    catalog.add("Sprite/popups/switch_on", [](Vec2 s, Picture& p) { switchPicture(s, p, true); });
    catalog.add("Sprite/popups/switch_off", [](Vec2 s, Picture& p) { switchPicture(s, p, false); });
    catalog.add("Sprite/popups/icon_music", musicIcon);
    catalog.add("Sprite/popups/icon_sound", soundIcon);
    catalog.add("Sprite/popups/icon_protocol", documentIcon);
    catalog.add("Sprite/popups/day_tile", [](Vec2 s, Picture& p) { dayTile(s, p, 0xFFFFFF, 0xE3E9F8); });
    catalog.add("Sprite/popups/day_tile_gold", [](Vec2 s, Picture& p) { dayTile(s, p, 0xFFF3C4, 0xFFD66B); });
    catalog.add("Sprite/popups/sign_mark", signMark);
    catalog.add("Sprite/popups/cash_pile", cashPile);
    catalog.add("Sprite/popups/coin_pile", coinPile);
    catalog.add("Sprite/popups/card2048_burst", card2048Burst);
}

}  // namespace game::art
