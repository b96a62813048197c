// The reward pop-ups' pictures: slot reels and symbols, the lamps of the multiplier bar, and the
// prize wheel with its pointer. Built on the shared recipes so they sit with the main screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "ui/art/ArtCatalog.h"
#include "ui/art/ArtKit.h"
#include "rewards/RewardsArt.h"

namespace game::art {

namespace {
/// The dark window a reel spins in, shaded at top and bottom so symbols seem to curve away.
void reelWindow(Vec2 size, Picture& p) {
    const float r = std::min(28.f, shortSide(size) * 0.12f);
    outlinedBox(p, {0, 0, size.x, size.y}, r, Paint::vertical(hex(0x2A1B5E), hex(0x120C33)), hex(0xFFD54A),
                std::max(4.f, size.x * 0.03f));
    const Box inner = Box{0, 0, size.x, size.y}.inset(std::max(8.f, size.x * 0.05f));
    p.roundRect(inner, r * 0.7f, Paint::vertical(hex(0xFFFFFF), hex(0xE6E9F6)));
}

/// The slot machine's housing around its three reels, with lights along its rim.
void slotHousing(Vec2 size, Picture& p) {
    const float r = std::min(40.f, shortSide(size) * 0.1f);
    softShadow(p, {0, 0, size.x, size.y}, r, 0.4f, 12);
    outlinedBox(p, {0, 0, size.x, size.y}, r, Paint::vertical(hex(0x8E5CF0), hex(0x4B2AA8)), hex(0xFFD54A),
                std::max(6.f, size.y * 0.02f));
    const int across = 12;
    for (int k = 0; k < across; ++k) {
        const float x = size.x * (0.5f + static_cast<float>(k)) / across;
        for (float y : {size.y * 0.035f, size.y * 0.965f})
            p.circle({x, y}, size.y * 0.012f, Paint::solid(hex(0xFFF6C8)));
    }
}

/// Top and bottom shade over a reel window: the symbols fade in and out of view.
void reelShade(Vec2 size, Picture& p) {
    const float band = size.y * 0.3f;
    p.roundRect({0, 0, size.x, band}, 0, Paint::vertical(hex(0x1B1446, 0.85f), hex(0x1B1446, 0)));
    p.roundRect({0, size.y - band, size.x, band}, 0, Paint::vertical(hex(0x1B1446, 0), hex(0x1B1446, 0.85f)));
}

/// A multiplier symbol: a round gem in the multiplier's colour with "×N" on it.
void symbol(Vec2 size, Picture& p, int multi, unsigned color) {
    const float r = shortSide(size) * 0.44f;
    const Vec2 c{size.x / 2, size.y / 2};
    p.circle({c.x, c.y + r * 0.1f}, r, Paint::solid(hex(kInk, 0.35f))).feather = r * 0.15f;
    p.circle(c, r, Paint::vertical(lighten(hex(color), 0.35f), darken(hex(color), 0.15f)));
    p.circle(c, r, Paint::solid(hex(0xFFFFFF, 0.7f))).stroke = r * 0.08f;
    p.ellipse({c.x - r * 0.6f, c.y - r * 0.8f, r * 1.2f, r * 0.6f}, Paint::solid(hex(0xFFFFFF, 0.3f)));
    shadedText(p, "\u00D7" + std::to_string(multi), {0, 0, size.x, size.y}, r * 0.95f, hex(0xFFFFFF), 0.5f);
}

/// A bulb of the multiplier bar, dim or lit.
void lamp(Vec2 size, Picture& p, bool lit) {
    const float r = shortSide(size) * 0.42f;
    const Vec2 c{size.x / 2, size.y / 2};
    if (lit) p.circle(c, r * 1.18f, Paint::radial(hex(0xFFF3A0, 0.9f), hex(0xFFB300, 0))).feather = r * 0.3f;
    p.circle({c.x, c.y + r * 0.08f}, r, Paint::solid(hex(kInk, 0.4f))).feather = r * 0.12f;
    const Color body = lit ? hex(0xFFC21A) : hex(0x5A5F8C);
    p.circle(c, r, Paint::vertical(lighten(body, 0.4f), body));
    p.circle(c, r, Paint::solid(hex(0xFFFFFF, lit ? 0.8f : 0.35f))).stroke = r * 0.09f;
    p.ellipse({c.x - r * 0.5f, c.y - r * 0.72f, r * 0.7f, r * 0.42f}, Paint::solid(hex(0xFFFFFF, lit ? 0.6f : 0.25f)));
}

/// The track the lamps sit on.
void lampTrack(Vec2 size, Picture& p) {
    const float r = size.y / 2;
    outlinedBox(p, {0, 0, size.x, size.y}, r, Paint::vertical(hex(0x2A1B5E), hex(0x3E2C86)), hex(0xFFD54A, 0.8f),
                std::max(3.f, size.y * 0.05f));
}

/// A point on the wheel `radius` from its centre, `degrees` counter-clockwise from the top,
/// in picture units (y down).
Vec2 onWheel(Vec2 centre, float radius, float degrees) {
    const float a = engine::radians(degrees);
    return {centre.x - radius * std::sin(a), centre.y - radius * std::cos(a)};
}

/// The prize wheel: six slices, slice i centred 60 × i degrees counter-clockwise from the top,
/// so a wheel turned to −60 × i degrees shows slice i under the pointer.
void wheel(Vec2 size, Picture& p) {
    const Vec2 c{size.x / 2, size.y / 2};
    const float r = shortSide(size) * 0.47f;
    p.circle({c.x, c.y + r * 0.03f}, r * 1.04f, Paint::solid(hex(kInk, 0.45f))).feather = r * 0.05f;
    p.circle(c, r * 1.02f, Paint::vertical(hex(0xFFE16B), hex(0xE08A00)));
    constexpr unsigned kSlices[] = {0x3DBE5C, 0x7E57E0, 0xF28C1E, 0x3B8FE8, 0xE8453C, 0xF2B705};
    const float inner = r * 0.9f;
    for (int slice = 0; slice < 6; ++slice) {
        const float mid = 60.f * static_cast<float>(slice);
        std::vector<Vec2> wedge{c};
        for (int k = 0; k <= 10; ++k) wedge.push_back(onWheel(c, inner, mid - 30 + 6.f * static_cast<float>(k)));
        const Color color = hex(kSlices[slice]);
        p.polygon(wedge, Paint::radial(lighten(color, 0.3f), color));
    }
    for (int k = 0; k < 6; ++k) {  // spokes between the slices
        const Vec2 a = onWheel(c, inner, 30 + 60.f * static_cast<float>(k));
        const Vec2 d{a.x - c.x, a.y - c.y};
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        const Vec2 n{-d.y / len * r * 0.012f, d.x / len * r * 0.012f};
        p.polygon({{c.x + n.x, c.y + n.y}, {a.x + n.x, a.y + n.y}, {a.x - n.x, a.y - n.y}, {c.x - n.x, c.y - n.y}},
                  Paint::solid(hex(0xFFF6C8)));
    }
    for (int k = 0; k < 24; ++k)  // rim bulbs
        p.circle(onWheel(c, r * 0.96f, 7.5f + 15.f * static_cast<float>(k)), r * 0.025f, Paint::solid(hex(0xFFFBE0)));
    p.circle(c, r * 0.16f, Paint::vertical(hex(0xFFE16B), hex(0xE08A00)));
    p.circle(c, r * 0.16f, Paint::solid(hex(0xFFFFFF, 0.8f))).stroke = r * 0.02f;
    star(p, c, r * 0.1f, r * 0.045f, hex(0xFFFFFF));
}

/// The pointer above the wheel, its tip down.
void wheelPointer(Vec2 size, Picture& p) {
    const float w = size.x, h = size.y;
    p.polygon({{w * 0.1f, h * 0.08f}, {w * 0.9f, h * 0.08f}, {w * 0.5f, h * 0.98f}}, Paint::solid(hex(kInk, 0.4f)));
    p.polygon({{w * 0.12f, 0}, {w * 0.88f, 0}, {w * 0.5f, h * 0.9f}}, Paint::vertical(hex(0xFF7A6B), hex(0xC62828)));
    p.circle({w * 0.5f, h * 0.22f}, w * 0.16f, Paint::vertical(hex(0xFFFFFF), hex(0xFFD0C8)));
}

/// The plate under a claim button's label, a shade of the button.
void claimPlate(Vec2 size, Picture& p) {
    p.roundRect({0, 0, size.x, size.y}, size.y / 2, Paint::solid(hex(0x2A9A45, 0.6f)));
}
}  // namespace

void addRewardsArt(ArtCatalog& catalog) {
    catalog.add(kReelWindow, reelWindow);
    catalog.add(kReelShade, reelShade);
    catalog.add(kSlotHousing, slotHousing);
    catalog.add(kSymbol3, [](Vec2 s, Picture& p) { symbol(s, p, 3, 0x3B8FE8); });
    catalog.add(kSymbol4, [](Vec2 s, Picture& p) { symbol(s, p, 4, 0x7E57E0); });
    catalog.add(kSymbol5, [](Vec2 s, Picture& p) { symbol(s, p, 5, 0xE8453C); });
    catalog.add(kLampOff, [](Vec2 s, Picture& p) { lamp(s, p, false); });
    catalog.add(kLampOn, [](Vec2 s, Picture& p) { lamp(s, p, true); });
    catalog.add(kLampTrack, lampTrack);
    catalog.add(kWheel, wheel);
    catalog.add(kWheelPointer, wheelPointer);
    catalog.add(kClaimPlate, claimPlate);
}

}  // namespace game::art
