#include "board/art/CardArt.h"

#include <algorithm>
#include <string>

#include "ui/art/ArtCatalog.h"

namespace game::art {

namespace {
constexpr Vec2 kDesign{230, 190};
constexpr float kBand = 95;  // the part of a card that shows under the next one

struct Swatch {
    int value;
    unsigned base;
    bool darkNumber;
};
// Okabe-Ito hues first, then deeper shades; lightness alternates between neighbours.
constexpr Swatch kSwatches[] = {
    {2, 0x56B4E9, false},   {4, 0x009E73, false},    {8, 0xE69F00, false},   {16, 0xCC79A7, false},
    {32, 0x0072B2, false},  {64, 0xD55E00, false},   {128, 0xF0E442, true},  {256, 0x6A3D9A, false},
    {512, 0x455A64, false}, {1024, 0x9E2A2B, false}, {2048, 0xFFC31F, true},
};

void paintGoldExtras(Picture& p, Box body, float k) {
    // The 2048 card shines: a sunburst in the body and small stars in the corners.
    p.circle({body.centre().x, body.y + body.h * 0.68f}, 70 * k, Paint::radial(hex(0xFFFFFF, 0.75f), hex(0xFFFFFF, 0)));
    star(p, {body.x + 24 * k, body.y + 24 * k}, 14 * k, 6 * k, hex(0xFFFFFF, 0.95f));
    star(p, {body.x + body.w - 24 * k, body.y + 24 * k}, 14 * k, 6 * k, hex(0xFFFFFF, 0.95f));
}
}  // namespace

CardColors cardColors(int value) {
    const Swatch* swatch = &kSwatches[0];
    for (const Swatch& s : kSwatches)
        if (s.value == value) swatch = &s;
    const Color base = hex(swatch->base);
    return {lighten(base, 0.22f), darken(base, 0.12f), swatch->darkNumber ? hex(0x3A2A00) : hex(0xFFFFFF)};
}

void paintCard(int value, Vec2 size, Picture& p) {
    const float k = std::min(size.x / kDesign.x, size.y / kDesign.y);
    const CardColors colors = cardColors(value);
    const float radius = 24 * k;
    const Box body{4 * k, 2 * k, size.x - 8 * k, size.y - 10 * k};
    softShadow(p, body, radius, 0.4f, 10 * k);
    p.roundRect(body, radius, Paint::vertical(colors.top, colors.bottom));
    // The top band is a shade lighter, so stacked cards read as a ladder of labels.
    const Box band{body.x, body.y, body.w, kBand * k - body.y};
    p.roundRect(band, radius, Paint::vertical(hex(0xFFFFFF, 0.28f), hex(0xFFFFFF, 0.08f)));
    p.roundRect({body.x + 14 * k, kBand * k - 3 * k, body.w - 28 * k, 3 * k}, 1.5f * k, Paint::solid(hex(kInk, 0.16f)));
    if (value == 2048) paintGoldExtras(p, body, k);
    p.roundRect(body, radius, Paint::solid(hex(0xFFFFFF, 0.9f))).stroke = 5 * k;

    // The number stands once, in the band that stays visible when cards overlap; a second
    // number lower down read as a second card. The body carries a ring emblem instead.
    const Vec2 emblem{body.centre().x, kBand * k + (body.y + body.h - kBand * k) / 2};
    p.circle(emblem, 30 * k, Paint::solid(hex(0xFFFFFF, 0.22f))).stroke = 6 * k;
    p.circle(emblem, 9 * k, Paint::solid(hex(0xFFFFFF, 0.3f)));
    const bool darkText = colors.number.r < 0.5f;
    const float shadow = darkText ? 0.0f : 0.4f;
    shadedText(p, std::to_string(value), {body.x + 10 * k, body.y + 6 * k, body.w - 20 * k, band.h - 10 * k}, 64 * k,
               colors.number, shadow);
}

void paintCardCentred(int value, Vec2 size, float fill, Picture& out) {
    const float k = std::min(size.x / kDesign.x, size.y / kDesign.y) * fill;
    Picture card;
    paintCard(value, kDesign * k, card);
    appendPicture(out, card, {(size.x - kDesign.x * k) / 2, (size.y - kDesign.y * k) / 2});
}

void addCardArt(ArtCatalog& catalog) {
    for (int value = 2; value <= 2048; value *= 2)
        catalog.add("Sprite/game/kp" + std::to_string(value) + "_img",
                    [value](Vec2 size, Picture& out) { paintCard(value, size, out); });
}

}  // namespace game::art
