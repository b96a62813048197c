// The shared interface set: panels, buttons, bars, counters, icons, fly-in items and the toast.
// All of them paint at the size they are shown, so stretched ones keep their corners.
#include <algorithm>
#include <cmath>

#include "board/art/CardArt.h"
#include "ui/PopupKit.h"
#include "ui/UiContent.h"
#include "ui/art/ArtCatalog.h"
#include "ui/art/ArtKit.h"

namespace game::art {

namespace {
void panel(Vec2 size, Picture& p) {
    // The caps keep corners and margins from growing with a large panel. At 1080 by 520 the
    // fractions would give 104 and 26, so 44 and 12 apply. The body then starts 7.2 from the top
    // and ends 16.8 above the bottom, which leaves the larger gap where the shadow falls.
    const float r = std::min(44.f, shortSide(size) * 0.2f);
    const float m = std::min(12.f, shortSide(size) * 0.05f);
    const Box body{m, m * 0.6f, size.x - 2 * m, size.y - 2 * m};
    softShadow(p, body, r, 0.45f, m * 1.5f);
    p.roundRect(body, r, Paint::vertical(hex(0xFFFFFF), hex(0xE8EEFB)));
    p.roundRect(body.inset(m * 0.8f), r * 0.8f, Paint::solid(hex(0x5B7BD6, 0.18f))).stroke = std::max(2.f, m * 0.3f);
}

void pillButton(Vec2 size, Picture& p, unsigned color) {
    const float m = std::min(8.f, shortSide(size) * 0.06f);
    // At 110 by 72 the margin is 4.32 and the face 63.36 high, so its radius of 31.68 makes fully
    // round ends. Once the face is higher than 80 the radius stays at 40 and the sides become
    // straight.
    const Box face{m, m * 0.5f, size.x - 2 * m, size.y - 2 * m};
    softShadow(p, face, std::min(face.h / 2, 40.f), 0.35f, m * 1.2f);
    glossyPill(p, face, hex(color), std::min(face.h / 2, 40.f));
}

void counterBack(Vec2 size, Picture& p) {
    // Half the height as radius gives semicircular ends whatever the width, so a stretched counter
    // keeps its shape. At 400 by 96 the radius is 48 and the outline 4.8.
    const float r = size.y / 2;
    outlinedBox(p, {0, 0, size.x, size.y}, r, Paint::vertical(hex(0x27306E, 0.92f), hex(0x3A4A9A, 0.92f)),
                hex(0xFFFFFF, 0.3f), std::max(2.f, size.y * 0.05f));
}

// The centre is slightly above the middle because coin() paints a darker disc 0.08 of the radius
// lower. At 76 by 76 the radius is 33.44 and that disc ends near 72.6, still inside the canvas.
void coinIcon(Vec2 size, Picture& p) { coin(p, {size.x / 2, size.y * 0.48f}, shortSide(size) * 0.44f); }

void cashIcon(Vec2 size, Picture& p) {
    const float w = size.x * 0.86f, h = size.y * 0.5f;
    // The upper note goes first so that the lower one overlaps it. At 76 by 76 both are 38 high
    // with tops at 7.6 and 24.32, and their opposite tilts keep them apart to the eye.
    banknote(p, {size.x / 2 - w / 2, size.y * 0.3f - h / 2 + size.y * 0.05f, w, h}, -12);
    banknote(p, {size.x / 2 - w / 2, size.y * 0.52f - h / 2 + size.y * 0.05f, w, h}, 6);
}

void card2048Icon(Vec2 size, Picture& p) { paintCardCentred(2048, size, 0.9f, p); }

void settingsIcon(Vec2 size, Picture& p) {
    const Vec2 c{size.x / 2, size.y / 2};
    const float r = shortSide(size) * 0.3f;
    const Color metal = hex(0xE9EEF8);
    p.circle(c + Vec2{0, r * 0.08f}, r * 1.28f, Paint::solid(hex(kInk, 0.35f))).feather = r * 0.2f;
    for (int i = 0; i < 8; ++i) {  // teeth
        const float angle = i * 45.f;
        const float a = engine::radians(angle);
        // Sine and negative cosine start at the top and run clockwise, so i = 2 lands on the
        // right. Rotating the tooth by the same angle keeps its long side pointing outward. It
        // reaches from 0.74 r to 1.26 r, and the disc painted next hides the inner part.
        const Vec2 at = c + Vec2{std::sin(a), -std::cos(a)} * (r * 1.0f);
        p.roundRect({at.x - r * 0.22f, at.y - r * 0.26f, r * 0.44f, r * 0.52f}, r * 0.1f, Paint::solid(metal))
            .rotation = angle;
    }
    p.circle(c, r, Paint::vertical(hex(0xFFFFFF), hex(0xC9D3E8)));
    // The hole has to come after the teeth and the disc to cut through them, and before the ring,
    // which would otherwise lose its inner half.
    p.circle(c, r * 0.42f, Paint::solid(hex(0x000000))).erase = true;
    p.circle(c, r * 0.42f, Paint::solid(hex(0x8E9BBE))).stroke = r * 0.1f;
}

void checkinIcon(Vec2 size, Picture& p) {
    // Measuring in the shorter side keeps the page's proportions on a canvas that is not square.
    const float k = shortSide(size);
    const Box page{size.x / 2 - k * 0.4f, size.y / 2 - k * 0.36f, k * 0.8f, k * 0.76f};
    softShadow(p, page, k * 0.1f, 0.35f, k * 0.06f);
    p.roundRect(page, k * 0.1f, Paint::solid(hex(0xFFFFFF)));
    p.roundRect({page.x, page.y, page.w, page.h * 0.3f}, k * 0.1f, Paint::vertical(hex(0xFF7A6B), hex(0xE8453C)));
    // A square strip over the lower part of the red header covers its rounded bottom corners, so
    // the header meets the page in a straight line. It uses the gradient's end colour to blend in.
    p.roundRect({page.x, page.y + page.h * 0.18f, page.w, page.h * 0.12f}, 0, Paint::solid(hex(0xE8453C)));
    for (float x : {0.3f, 0.7f})
        p.roundRect({page.x + page.w * x - k * 0.04f, page.y - k * 0.06f, k * 0.08f, k * 0.16f}, k * 0.04f,
                    Paint::solid(hex(0x8E9BBE)));
    // The tick: two strokes, short then long.
    const Vec2 c{page.centre().x - k * 0.02f, page.y + page.h * 0.66f};
    // Turned about their centres, the two strokes meet about 0.07 k below `c`: the short one comes
    // down to it from the left and the long one rises from it to the right. Changing one length or
    // angle means moving its box to keep the joint closed.
    p.roundRect({c.x - k * 0.2f, c.y - k * 0.04f, k * 0.2f, k * 0.08f}, k * 0.04f, Paint::solid(hex(0x2DB84C)))
        .rotation = 45;
    p.roundRect({c.x - k * 0.06f, c.y - k * 0.1f, k * 0.34f, k * 0.08f}, k * 0.04f, Paint::solid(hex(0x2DB84C)))
        .rotation = -50;
}

void phoneIcon(Vec2 size, Picture& p) {
    const float k = shortSide(size);
    const Box body{size.x / 2 - k * 0.24f, size.y / 2 - k * 0.42f, k * 0.48f, k * 0.84f};
    softShadow(p, body, k * 0.09f, 0.35f, k * 0.05f);
    p.roundRect(body, k * 0.09f, Paint::vertical(hex(0x3A4370), hex(0x1E2447)));
    // The screen leaves 0.09 k above and 0.11 k below. The dot sits 0.055 k from the bottom edge,
    // the middle of that lower strip.
    const Box screen{body.x + k * 0.04f, body.y + k * 0.09f, body.w - k * 0.08f, body.h - k * 0.2f};
    p.roundRect(screen, k * 0.03f, Paint::vertical(hex(0x7FD3FF), hex(0x3B8FE8)));
    p.circle({body.centre().x, body.y + body.h - k * 0.055f}, k * 0.025f, Paint::solid(hex(0xFFFFFF, 0.7f)));
    p.roundRect({screen.x + screen.w * 0.12f, screen.y + screen.h * 0.1f, screen.w * 0.3f, screen.h * 0.5f}, k * 0.02f,
                Paint::solid(hex(0xFFFFFF, 0.3f)))
        .rotation = 20;
}

void moneyItem(Vec2 size, Picture& p) {
    // The note is centred, with 6% free at the sides and 22% above and below, which gives its
    // corners room to tilt.
    banknote(p, {size.x * 0.06f, size.y * 0.22f, size.x * 0.88f, size.y * 0.56f}, -8);
}

/// The pop-up's title ribbon: a glossy blue band with darker folded ends behind it.
void ribbon(Vec2 size, Picture& p) {
    const float fold = size.y * 0.3f;
    const Box band{fold, size.y * 0.08f, size.x - 2 * fold, size.y * 0.8f};
    // Both ends are painted before the band and are two folds wide. The band starts one fold in,
    // so it covers the inner half of each and they seem to pass behind it.
    for (float x : {0.f, size.x - 2 * fold})
        p.roundRect({x, band.y + band.h * 0.25f, fold * 2, band.h * 0.7f}, fold * 0.4f, Paint::solid(hex(0x2A4FB0)));
    softShadow(p, band, band.h / 2, 0.35f, size.y * 0.08f);
    glossyPill(p, band, hex(0x4A7DF0), band.h / 2);
}

/// A film camera: a white body and its lens wedge, with a play mark on the body.
void videoIcon(Vec2 size, Picture& p) {
    const float k = shortSide(size);
    const Vec2 c{size.x / 2, size.y / 2};
    const Box body{c.x - k * 0.42f, c.y - k * 0.26f, k * 0.6f, k * 0.52f};
    softShadow(p, body, k * 0.1f, 0.3f, k * 0.05f);
    p.roundRect(body, k * 0.1f, Paint::vertical(hex(0xFFFFFF), hex(0xDDE6FF)));
    // The body runs from 0.42 k left of centre to 0.18 k right of it, and the lens from 0.2 k to
    // 0.44 k. Together they are nearly centred although neither part is.
    const float lensX = body.x + body.w + k * 0.02f;
    p.polygon({{lensX, c.y - k * 0.06f},
               {lensX + k * 0.24f, c.y - k * 0.2f},
               {lensX + k * 0.24f, c.y + k * 0.2f},
               {lensX, c.y + k * 0.06f}},
              Paint::solid(hex(0xFFFFFF)));
    // A triangle's visual centre lies nearer its flat side, so the mark is shifted 0.03 k right to
    // look centred on the body.
    const Vec2 play{body.centre().x + k * 0.03f, c.y};
    p.polygon({{play.x - k * 0.1f, play.y - k * 0.13f},
               {play.x + k * 0.13f, play.y},
               {play.x - k * 0.1f, play.y + k * 0.13f}},
              Paint::solid(hex(0xE8453C)));
}

/// A white cross with a soft shadow.
void closeIcon(Vec2 size, Picture& p) {
    const float k = shortSide(size);
    // The bar is centred on the canvas, so the same box turned both ways crosses in the middle.
    const Box bar{size.x / 2 - k * 0.42f, size.y / 2 - k * 0.09f, k * 0.84f, k * 0.18f};
    for (float angle : {45.f, -45.f}) {
        p.roundRect(bar.offset(0, k * 0.05f), bar.h / 2, Paint::solid(hex(kInk, 0.3f))).rotation = angle;
        p.roundRect(bar, bar.h / 2, Paint::solid(hex(0xFFFFFF))).rotation = angle;
    }
}

// Nearly opaque, so the board behind never shows through the letters.
void toastBack(Vec2 size, Picture& p) {
    // The cap holds the corners steady as the toast grows: a height of 92 gives a radius of 46,
    // while 212 gives 48 instead of 106.
    const float r = std::min(size.y / 2, 48.f);
    outlinedBox(p, {0, 0, size.x, size.y}, r, Paint::solid(hex(0x0B1030, 0.94f)), hex(0xFFFFFF, 0.18f),
                std::max(2.f, size.y * 0.03f));
}
/// A slot machine: a purple cabinet with three reels showing gems, and a lever on its side.
void slotIcon(Vec2 size, Picture& p) {
    const float k = shortSide(size);
    // The cabinet sits left of centre, ending 0.32 k right of it, to make room for the lever at
    // 0.38 k and its knob, which reaches 0.45 k.
    const Box cabinet{size.x / 2 - k * 0.42f, size.y / 2 - k * 0.34f, k * 0.74f, k * 0.68f};
    softShadow(p, cabinet, k * 0.1f, 0.35f, k * 0.05f);
    outlinedBox(p, cabinet, k * 0.1f, Paint::vertical(hex(0x9C6BFF), hex(0x5A32C0)), hex(0xFFD54A),
                std::max(1.5f, k * 0.04f));
    const float reel = cabinet.w * 0.26f;
    const unsigned gems[3] = {0xE8453C, 0x3B8FE8, 0x2DB84C};
    for (int i = 0; i < 3; ++i) {
        // The 1.08 step leaves a narrow gap between reels. They span from 8% to about 90% of the
        // cabinet's width, so the side margins come out nearly equal.
        const Box window{cabinet.x + cabinet.w * 0.08f + static_cast<float>(i) * reel * 1.08f,
                         cabinet.y + cabinet.h * 0.24f, reel, cabinet.h * 0.52f};
        p.roundRect(window, k * 0.04f, Paint::vertical(hex(0xFFFFFF), hex(0xDDE3F5)));
        p.circle(window.centre(), reel * 0.3f, Paint::solid(hex(gems[i])));
    }
    const float leverX = cabinet.x + cabinet.w + k * 0.06f;
    p.roundRect({leverX - k * 0.025f, cabinet.y + cabinet.h * 0.2f, k * 0.05f, cabinet.h * 0.5f}, k * 0.025f,
                Paint::solid(hex(0xC9D2EA)));
    p.circle({leverX, cabinet.y + cabinet.h * 0.16f}, k * 0.07f, Paint::vertical(hex(0xFF7A6B), hex(0xE8453C)));
}

/// The small tag a counter's or bar's name sits on.
void labelTag(Vec2 size, Picture& p) {
    const float r = size.y / 2;
    outlinedBox(p, {0, 0, size.x, size.y}, r, Paint::solid(hex(0x1B2460, 0.95f)), hex(0xFFFFFF, 0.35f),
                std::max(1.5f, size.y * 0.06f));
}
}  // namespace

// Paths must match those the sprites are registered under, since the catalog finds a painter by
// path. Adding a path again replaces its painter.
void addUiArt(ArtCatalog& catalog) {
    catalog.add(kSlotIcon, slotIcon);
    catalog.add(kLabelTag, labelTag);
    catalog.add("Sprite/ui/panel", panel);
    catalog.add("Sprite/ui/button_green", [](Vec2 s, Picture& p) { pillButton(s, p, 0x34B556); });
    catalog.add("Sprite/ui/button_orange", [](Vec2 s, Picture& p) { pillButton(s, p, 0xF28C1E); });
    catalog.add("Sprite/ui/button_blue", [](Vec2 s, Picture& p) { pillButton(s, p, 0x3B8FE8); });
    catalog.add("Sprite/ui/bar_bg", progressTrack);
    catalog.add("Sprite/ui/bar_fill", [](Vec2 s, Picture& p) { progressFill(s, p, 0x8CF08A, 0x2DB84C); });
    catalog.add("Sprite/ui/bar_fill_gold", [](Vec2 s, Picture& p) { progressFill(s, p, 0xFFE36B, 0xF29A00); });
    catalog.add("Sprite/ui/counter_bg", counterBack);
    catalog.add("Sprite/ui/icon_cash", cashIcon);
    catalog.add("Sprite/ui/icon_coin", coinIcon);
    catalog.add("Sprite/ui/icon_card2048", card2048Icon);
    catalog.add("Sprite/ui/icon_settings", settingsIcon);
    catalog.add("Sprite/ui/icon_checkin", checkinIcon);
    catalog.add("Sprite/ui/icon_phone", phoneIcon);
    catalog.add("Sprite/ui/money_item", moneyItem);
    // Shares the counter icon's painter, so the flying coin looks the same as the icon.
    catalog.add("Sprite/ui/coin_item", coinIcon);
    catalog.add("Sprite/ui/toast_bg", toastBack);
    catalog.add(kRibbonSprite, ribbon);
    catalog.add(kVideoIcon, videoIcon);
    catalog.add(kCloseIcon, closeIcon);
}

}  // namespace game::art
