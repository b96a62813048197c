// The cash-out panels' pictures: payment methods as neutral badges that carry the method's
// name (no maker's artwork anywhere), the payment buttons' backgrounds and mark, the tier
// rows and the account fields.
#include <algorithm>
#include <string>

#include "cashout/CashOutContent.h"
#include "cashout/CashOutSprites.h"
#include "cashout/PayMethods.h"
#include "ui/art/ArtCatalog.h"
#include "ui/art/ArtKit.h"

namespace game::art {

namespace {
/// A soft tint per method, only so that neighbouring badges tell apart; no maker's colours.
Color badgeTint(std::string_view name) {
    constexpr unsigned kTints[] = {0x5B7BD6, 0x3FA7A0, 0x8A6FD1, 0xD08A3C, 0x4E9BD9, 0x6AA84F, 0xC0667A, 0x7A8699};
    unsigned hash = 0;
    // Unsigned arithmetic wraps on long names, which is well defined. The cast keeps bytes above
    // 127, as in non-Latin names, from turning negative where char is signed.
    for (char c : name) hash = hash * 31 + static_cast<unsigned char>(c);
    // The same name gets the same tint in each picture, but two names can share one. For "ab" the
    // hash is 97 * 31 + 98 = 3105, and 3105 % 8 = 1 picks the second tint.
    return hex(kTints[hash % std::size(kTints)]);
}

/// A badge: a white card with a tinted band on its left and the name in ink.
void badge(Vec2 size, Picture& p, std::string_view name, std::string_view label, float textShare) {
    // The radius grows with the height up to 18, a cap reached at a height of about 82.
    const float r = std::min(size.y * 0.22f, 18.f);
    const Box body{2, 2, size.x - 4, size.y - 4};
    p.roundRect(body, r, Paint::vertical(hex(0xFFFFFF), hex(0xEEF2FA)));
    const Color tint = badgeTint(name);
    const float band = size.y * 0.16f;
    // Painted twice as wide as the band, so that its left corners can follow the card's rounding.
    p.roundRect({body.x, body.y, band * 2, body.h}, r, Paint::solid(tint));
    // Covers the right half of the tint to give the band a straight inner edge. It repeats the
    // body's gradient over the same height, so no seam shows.
    p.roundRect({body.x + band, body.y, band, body.h}, 0, Paint::vertical(hex(0xFFFFFF), hex(0xEEF2FA)));
    p.roundRect(body, r, Paint::solid(withAlpha(tint, 0.55f))).stroke = std::max(1.5f, size.y * 0.03f);
    // Leaves 0.6 of a band free on both sides: after the tinted band, which ends at one band, and
    // before the card's right edge.
    const Box text{body.x + band * 1.6f, body.y + body.h * 0.12f, body.w - band * 2.2f, body.h * 0.76f};
    p.text(std::string(label), text, size.y * textShare, hex(kInk));
}

/// The paying-to picture: the badge with an arrow in front of the name.
void payingTo(Vec2 size, Picture& p, std::string_view name, std::string_view label) {
    badge(size, p, name, label, 0.42f);
    const float h = size.y * 0.3f, x = size.y * 0.38f, y = size.y / 2;
    // Painted after the badge, whose card would otherwise cover it. At height 100 the arrow runs
    // from x 38 to its tip at x 65, clear of the band that ends at 18.
    p.polygon({{x, y - h / 2}, {x + h * 0.9f, y}, {x, y + h / 2}}, Paint::solid(badgeTint(name)));
}

void payButton(Vec2 size, Picture& p, bool selected) {
    const float r = shortSide(size) * 0.16f;
    const Box body{4, 4, size.x - 8, size.y - 8};
    softShadow(p, body, r, 0.25f, 6);
    p.roundRect(
        body, r,
        selected ? Paint::vertical(hex(0xF1FFF3), hex(0xD5F5DC)) : Paint::vertical(hex(0xFFFFFF), hex(0xE9EEF8)));
    // Selection shows in the rim as well as the fill: 7 thick and green against 3 thick and grey.
    p.roundRect(body, r, Paint::solid(selected ? hex(0x2DB84C) : hex(0x9AA6C2, 0.7f))).stroke = selected ? 7.f : 3.f;
}

void payTag(Vec2 size, Picture& p) {
    const Vec2 c{size.x / 2, size.y / 2};
    const float k = shortSide(size);
    p.circle(c, k * 0.46f, Paint::solid(hex(0x2DB84C)));
    // A tick from two bars: the short one slopes down to the right, the long one up to the right,
    // and their lower ends overlap. Changing one angle or offset opens a gap at the corner.
    p.roundRect({c.x - k * 0.24f, c.y - k * 0.02f, k * 0.2f, k * 0.1f}, k * 0.05f, Paint::solid(hex(0xFFFFFF)))
        .rotation = 45;
    p.roundRect({c.x - k * 0.1f, c.y - k * 0.07f, k * 0.36f, k * 0.1f}, k * 0.05f, Paint::solid(hex(0xFFFFFF)))
        .rotation = -50;
}

void rowBack(Vec2 size, Picture& p) {
    const float r = std::min(28.f, size.y * 0.2f);
    outlinedBox(p, {0, 0, size.x, size.y}, r, Paint::vertical(hex(0xF4F7FF), hex(0xE3EAF9)), hex(0x5B7BD6, 0.25f), 3);
}

void plateBack(Vec2 size, Picture& p) {
    const float r = std::min(32.f, size.y * 0.1f);
    outlinedBox(p, {0, 0, size.x, size.y}, r, Paint::vertical(hex(0x2B3A86), hex(0x1E2A66)), hex(0xFFFFFF, 0.25f), 3);
}

void inputBack(Vec2 size, Picture& p) {
    const float r = std::min(24.f, size.y * 0.25f);
    outlinedBox(p, {0, 0, size.x, size.y}, r, Paint::solid(hex(0xFFFFFF)), hex(0x5B7BD6, 0.6f), 4);
}
}  // namespace

void addCashOutArt(ArtCatalog& catalog) {
    using namespace cashout_sprites;
    for (const PayMethods::Method& method : PayMethods::all()) {
        // Copied into the painters by value, as they run long after this loop. The paths come from
        // the same PayMethods functions the templates use, so both sides agree.
        const std::string name(method.name), label(method.label);
        catalog.add(PayMethods::largeLogo(name), [name, label](Vec2 s, Picture& p) { badge(s, p, name, label, 0.3f); });
        catalog.add(PayMethods::payingTo(name), [name, label](Vec2 s, Picture& p) { payingTo(s, p, name, label); });
        catalog.add(PayMethods::smallLogo(name), [name, label](Vec2 s, Picture& p) { badge(s, p, name, label, 0.5f); });
    }
    catalog.add(kPayBgNormal, [](Vec2 s, Picture& p) { payButton(s, p, false); });
    catalog.add(kPayBgSelect, [](Vec2 s, Picture& p) { payButton(s, p, true); });
    catalog.add(kPayTag, payTag);
    catalog.add(kRowBg, rowBack);
    catalog.add(kPlateBg, plateBack);
    catalog.add(kInputBg, inputBack);
}

}  // namespace game::art
