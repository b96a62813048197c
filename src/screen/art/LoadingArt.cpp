// The loading screen: a deep blue sky with soft lights and drifting cards, the game's logo of
// stacked cards over its name, and the progress bar.
#include <algorithm>
#include <array>

#include "board/art/CardArt.h"
#include "screen/ScreenContent.h"
#include "ui/art/ArtCatalog.h"
#include "ui/art/ArtKit.h"

namespace game::art {

namespace {
void background(Vec2 size, Picture& p) {
    p.detail = 0.35f;  // all soft light and faint shapes: a third of the pixels each way looks the same
    p.roundRect({0, 0, size.x, size.y}, 0, Paint::vertical(hex(0x4257C4), hex(0x161B47)));
    p.circle({size.x * 0.5f, size.y * 0.36f}, size.x * 0.5f, Paint::radial(hex(0x8FA8FF, 0.35f), hex(0x8FA8FF, 0)));
    struct Light {
        float x, y, r, a;
    };
    constexpr std::array<Light, 7> kLights{{{0.12f, 0.1f, 0.09f, 0.25f},
                                            {0.85f, 0.16f, 0.12f, 0.2f},
                                            {0.7f, 0.55f, 0.07f, 0.18f},
                                            {0.18f, 0.62f, 0.14f, 0.14f},
                                            {0.9f, 0.82f, 0.1f, 0.16f},
                                            {0.3f, 0.9f, 0.08f, 0.2f},
                                            {0.55f, 0.05f, 0.05f, 0.22f}}};
    for (const Light& l : kLights)
        p.circle({size.x * l.x, size.y * l.y}, size.x * l.r, Paint::radial(hex(0xFFFFFF, l.a), hex(0xFFFFFF, 0)));
    struct Drift {
        float x, y, rotation;
        int value;
    };
    constexpr std::array<Drift, 6> kDrifts{{{0.14f, 0.22f, -18, 8},
                                            {0.86f, 0.3f, 14, 32},
                                            {0.1f, 0.78f, 10, 128},
                                            {0.88f, 0.7f, -12, 512},
                                            {0.22f, 0.95f, -6, 16},
                                            {0.8f, 0.95f, 20, 4}}};
    for (const Drift& d : kDrifts) {
        const CardColors colors = cardColors(d.value);
        const Box card{size.x * d.x - 80, size.y * d.y - 66, 160, 132};
        p.roundRect(card, 20, Paint::vertical(withAlpha(colors.top, 0.22f), withAlpha(colors.bottom, 0.22f))).rotation =
            d.rotation;
        p.roundRect(card, 20, Paint::solid(hex(0xFFFFFF, 0.2f))).rotation = d.rotation;
        p.shapes.back().stroke = 4;
    }
}

void logo(Vec2 size, Picture& p) {
    const float k = shortSide(size) / 640;  // the glow behind it is the sky's
    // A column of cards as the board shows them, each overlapping the one above, climbing to
    // the gold 2048.
    constexpr std::array<int, 3> kValues{256, 1024, 2048};
    constexpr float kScale = 1.1f, kStep = 95 * kScale;
    const Vec2 card{230 * kScale * k, 190 * kScale * k};
    for (size_t i = 0; i < kValues.size(); ++i) {
        Picture face;
        paintCard(kValues[i], card, face);
        appendPicture(p, face, {(size.x - card.x) / 2, (14 + kStep * static_cast<float>(i)) * k});
    }
    const Box title{20 * k, 452 * k, size.x - 40 * k, 130 * k};
    p.text("CARD MERGE", title.offset(0, 8 * k), 104 * k, hex(0x2A1A6B, 0.7f));
    p.text("CARD MERGE", title, 104 * k, hex(0xFFFFFF));
    p.roundRect({size.x / 2 - 150 * k, 596 * k, 300 * k, 10 * k}, 5 * k,
                Paint::horizontal(hex(0xFFD54A, 0), hex(0xFFD54A)));
}
}  // namespace

void addLoadingArt(ArtCatalog& catalog) {
    catalog.add("Sprite/loading/bg", background);
    catalog.add("Sprite/loading/logo", logo);
    catalog.add("Sprite/loading/bar_bg", progressTrack);
    catalog.add("Sprite/loading/bar_fill", [](Vec2 s, Picture& p) { progressFill(s, p, 0xFFE36B, 0xF29A00); });
}

}  // namespace game::art
