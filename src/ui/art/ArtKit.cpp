/*
 * Composes the shapes of a Picture into reusable pieces of artwork. Shapes are appended in call
 * order and later ones cover earlier ones, so the recipes work from back to front: shadow, body,
 * outline, shine. Dimensions are largely fractions of the box or radius passed in, with minimum
 * widths that keep thin edges visible at small sizes. The shape calls return a reference to the
 * new shape, and stroke, feather or rotation is set through it before the next shape is added.
 */
#include "ui/art/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace game::art {

using engine::kPi;

Color hex(unsigned rgb, float alpha) { return Color::rgb(rgb, alpha); }

Color mix(Color a, Color b, float t) {
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t), engine::lerp(a.a, b.a, t)};
}

void outlinedBox(Picture& p, Box box, float radius, Paint fill, Color edge, float width) {
    p.roundRect(box, radius, fill);
    p.roundRect(box, radius, Paint::solid(edge)).stroke = width;
}

void softShadow(Picture& p, Box box, float radius, float alpha, float blur) {
    // The drop grows with the blur: the default blur of 10 puts the shadow 4 units lower.
    p.roundRect(box.offset(0, blur * 0.4f), radius, Paint::solid(hex(kInk, alpha))).feather = blur;
}

void glossyPill(Picture& p, Box box, Color base, float radius) {
    // The lip is the strip of the darker box that the face leaves uncovered at the bottom. A box
    // 100 high gets a lip of 8 and a face of 92; below 37.5 the minimum of 3 applies.
    const float lip = std::max(3.f, box.h * 0.08f);
    p.roundRect({box.x, box.y + lip, box.w, box.h - lip}, radius, Paint::solid(darken(base, 0.35f)));
    const Box face{box.x, box.y, box.w, box.h - lip};
    outlinedBox(p, face, radius, Paint::vertical(lighten(base, 0.25f), base), hex(0xFFFFFF, 0.55f),
                std::max(2.f, box.h * 0.035f));
    const Box shine{face.x + radius * 0.5f, face.y + face.h * 0.08f, face.w - radius, face.h * 0.38f};
    p.roundRect(shine, shine.h / 2, Paint::vertical(hex(0xFFFFFF, 0.45f), hex(0xFFFFFF, 0.05f)));
}

void shadedText(Picture& p, const std::string& text, Box box, float size, Color color, float shadowAlpha) {
    p.text(text, box.offset(0, size * 0.06f), size, hex(kInk, shadowAlpha));
    p.text(text, box, size, color);
}

void star(Picture& p, Vec2 centre, float outer, float inner, Color color) {
    std::vector<Vec2> pentagon;
    for (int i = 0; i < 5; ++i) {
        // Angles start at -90 degrees, straight up with y growing downward. Inner corner i sits 36
        // degrees past tip i, halfway to the next tip.
        const float a = -kPi / 2 + i * 2 * kPi / 5;
        pentagon.push_back({centre.x + inner * std::cos(a + kPi / 5), centre.y + inner * std::sin(a + kPi / 5)});
    }
    p.polygon(pentagon, Paint::solid(color));
    for (int i = 0; i < 5; ++i) {  // each point is a triangle on one side of the pentagon
        const float a = -kPi / 2 + i * 2 * kPi / 5;
        const Vec2 tip{centre.x + outer * std::cos(a), centre.y + outer * std::sin(a)};
        // Tip i stands between inner corners i - 1 and i; adding 4 modulo 5 steps back one without
        // going negative, so tip 0 uses corners 4 and 0.
        p.polygon({tip, pentagon[static_cast<size_t>((i + 4) % 5)], pentagon[static_cast<size_t>(i)]},
                  Paint::solid(color));
    }
}

void coin(Picture& p, Vec2 centre, float r) {
    p.circle({centre.x, centre.y + r * 0.08f}, r, Paint::solid(hex(0xB8730A)));
    p.circle(centre, r, Paint::vertical(hex(0xFFE16B), hex(0xF4A300)));
    // The gradient runs dark to light, opposite to the rim's, which makes the inner disc look
    // sunken.
    p.circle(centre, r * 0.78f, Paint::vertical(hex(0xF6B21A), hex(0xFFD54A)));
    p.circle(centre, r * 0.78f, Paint::solid(hex(0xFFF3B0, 0.9f))).stroke = r * 0.06f;
    star(p, centre, r * 0.46f, r * 0.2f, hex(0xFFF6C8));
    p.ellipse({centre.x - r * 0.55f, centre.y - r * 0.7f, r * 0.5f, r * 0.3f}, Paint::solid(hex(0xFFFFFF, 0.55f)))
        .rotation = -30;
}

void banknote(Picture& p, Box box, float rotation) {
    const float r = box.h * 0.12f;
    auto& shadow = p.roundRect(box.offset(0, box.h * 0.06f), r, Paint::solid(hex(0x1E6B3A)));
    shadow.rotation = rotation;
    p.roundRect(box, r, Paint::vertical(hex(0x7BE08A), hex(0x3DBE5C))).rotation = rotation;
    auto& border = p.roundRect(box.inset(box.h * 0.1f), r * 0.6f, Paint::solid(hex(0xE9FFE9, 0.85f)));
    border.stroke = box.h * 0.05f;
    border.rotation = rotation;
    const float d = box.h * 0.46f;
    p.ellipse({box.centre().x - d / 2, box.centre().y - d / 2, d, d}, Paint::solid(hex(0xDFFFE0))).rotation = rotation;
    p.ellipse({box.centre().x - d / 3, box.centre().y - d / 3, d / 1.5f, d / 1.5f}, Paint::solid(hex(0x3DBE5C)));
}

void progressTrack(Vec2 size, Picture& p) {
    const float r = size.y / 2;
    outlinedBox(p, {0, 0, size.x, size.y}, r, Paint::vertical(hex(0x0E1433, 0.85f), hex(0x222C5E, 0.85f)),
                hex(0xFFFFFF, 0.25f), std::max(2.f, size.y * 0.07f));
}

void progressFill(Vec2 size, Picture& p, unsigned light, unsigned deep) {
    const float r = size.y / 2;
    p.roundRect({0, 0, size.x, size.y}, r, Paint::vertical(hex(light), hex(deep)));
    p.roundRect({r * 0.6f, size.y * 0.12f, size.x - r * 1.2f, size.y * 0.32f}, size.y * 0.16f,
                Paint::solid(hex(0xFFFFFF, 0.45f)));
}

void appendPicture(Picture& to, const Picture& from, Vec2 offset) {
    // Taken by value so that `from` stays unchanged while the copy is moved. `to` must be a
    // different picture, as the loop would otherwise append to the container it is walking.
    for (platform::Shape shape : from.shapes) {
        shape.box = shape.box.offset(offset.x, offset.y);
        // Polygons keep their corners in `points`, so moving the box alone would leave them
        // behind.
        for (Vec2& point : shape.points) point = point + offset;
        to.shapes.push_back(std::move(shape));
    }
}

}  // namespace game::art
