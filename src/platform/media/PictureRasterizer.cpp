/*
 * Paints a picture's shapes in order into an RGBA image. Each shape but text is first mapped to
 * pixel space, where a signed distance to its edge gives the share of a pixel it covers; upright
 * round shapes take a faster path by rows, and text is blended from glyph masks. While painting,
 * the image holds premultiplied colours, which blending and cutting rely on, and one last pass
 * turns them back into straight colours. The mapping also clips the bounds to the image, so the
 * shape loops write without further checks.
 */
#include "platform/media/PictureRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/media/GlyphSource.h"
#include "platform/media/PixelMath.h"

namespace platform::media {

namespace {
using engine::Color;
using engine::Vec2;

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

/// A shape mapped to pixel space, ready to answer "how far is this pixel from the edge".
struct PixelShape {
    // Borrowed, so the picture's shape must outlive this object.
    const Shape* shape = nullptr;
    Vec2 centre, half;  // of the shape's frame; polygons use their bounds
    // `edge` is the width in pixels over which coverage falls from 1 to 0. It is at least 1, which
    // smooths edges that have no feather.
    float radius = 0, stroke = 0, edge = 1;
    float cosR = 1, sinR = 0;
    // Filled for polygons only, in pixel space; `normals[i]` belongs to the side from point i to
    // the next.
    std::vector<Vec2> points, normals;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixel bounds to visit, clipped

    // Turns the pixel back by the shape's rotation, so the distance can be taken as if the shape
    // were upright. At 90 degrees a pixel 10 below the centre becomes (10, 0), a point on the
    // shape's right.
    Vec2 toLocal(Vec2 p) const {
        const Vec2 d = p - centre;
        return {d.x * cosR + d.y * sinR, -d.x * sinR + d.y * cosR};
    }

    // Signed distance in pixels: negative inside, zero on the edge, positive outside.
    float distance(Vec2 local) const {
        switch (shape->kind) {
            case Shape::Kind::RoundRect: {
                // `q` is measured from the inner rectangle that the corner arcs are centred on.
                // With `half` (50, 20) and radius 5, the point (60, 0) gives q (15, -15) and a
                // distance of 15 - 5 = 10, and the centre gives -15 - 5 = -20.
                const Vec2 q{std::fabs(local.x) - (half.x - radius), std::fabs(local.y) - (half.y - radius)};
                return length({std::max(q.x, 0.f), std::max(q.y, 0.f)}) + std::min(std::max(q.x, q.y), 0.f) - radius;
            }
            case Shape::Kind::Ellipse: {
                const float k0 = length({local.x / half.x, local.y / half.y});
                const float k1 = length({local.x / (half.x * half.x), local.y / (half.y * half.y)});
                // An estimate that is exact on the axes: with `half` (10, 5), the point (20, 0)
                // has k0 = 2 and k1 = 0.2, giving 10. At the very centre k1 is 0, so the smaller
                // half extent is used instead.
                return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(half.x, half.y);
            }
            case Shape::Kind::Polygon: {
                float d = -1e9f;
                // The corners are kept in pixel space, so the centre that `toLocal` took off is
                // added back.
                const Vec2 p = local + centre;
                for (size_t i = 0; i < points.size(); ++i) {
                    const Vec2 rel = p - points[i];
                    // The largest distance to a side's line decides, so a point is inside only
                    // when it is behind all of them. This holds for convex polygons alone.
                    d = std::max(d, rel.x * normals[i].x + rel.y * normals[i].y);
                }
                return d;
            }
            case Shape::Kind::Text: break;
        }
        return 1e9f;
    }

    float coverage(Vec2 p) const {
        float d = distance(toLocal(p));
        // Folds the distance about the middle of the outline. With a stroke of 4, depths 0 and -4
        // both become 0, -2 becomes -2, and -10 becomes 6, which is outside.
        if (stroke > 0) d = std::fabs(d + stroke / 2) - stroke / 2;
        // Half covered on the edge itself, fully at `edge` / 2 inside it and not at all at `edge`
        // / 2 outside.
        return std::clamp(0.5f - d / edge, 0.f, 1.f);
    }

    Color colorAt(Vec2 p) const {
        const Paint& paint = shape->paint;
        if (paint.kind == Paint::Kind::Solid) return paint.from;
        // Gradients run in the shape's own frame and so turn with it.
        const Vec2 l = shape->kind == Shape::Kind::Polygon ? p - centre : toLocal(p);
        const float u = half.x > 0 ? l.x / half.x : 0, v = half.y > 0 ? l.y / half.y : 0;
        float t = paint.kind == Paint::Kind::Vertical     ? (v + 1) / 2
                  : paint.kind == Paint::Kind::Horizontal ? (u + 1) / 2
                                                          : length({u, v});
        // The corners of a box lie beyond 1 in a radial gradient and keep the rim colour.
        t = std::clamp(t, 0.f, 1.f);
        return {engine::lerp(paint.from.r, paint.to.r, t), engine::lerp(paint.from.g, paint.to.g, t),
                engine::lerp(paint.from.b, paint.to.b, t), engine::lerp(paint.from.a, paint.to.a, t)};
    }
};

// Returns false when there is nothing to paint: too few points, an empty box, numbers that are not
// finite, or bounds outside the image. `out` must be new, as points are appended to it.
bool mapShape(const Shape& shape, float sx, float sy, int width, int height, PixelShape& out) {
    out.shape = &shape;
    // Widths and radii take the smaller scale so they stay even in all directions: at scales 2 and
    // 1.5, a stroke of 4 becomes 6 pixels.
    const float k = std::min(sx, sy);
    out.stroke = shape.stroke * k;
    out.edge = std::max(1.f, shape.feather * k);
    float reach;  // how far from the centre the shape can cover, rotation included
    if (shape.kind == Shape::Kind::Polygon) {
        if (shape.points.size() < 3) return false;
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        double area = 0;
        for (size_t i = 0; i < shape.points.size(); ++i) {
            const Vec2 p{shape.points[i].x * sx, shape.points[i].y * sy};
            const Vec2 q{shape.points[(i + 1) % shape.points.size()].x * sx,
                         shape.points[(i + 1) % shape.points.size()].y * sy};
            out.points.push_back(p);
            // Sums to twice the signed area; with y pointing down, a positive sum means clockwise
            // on screen.
            area += p.x * q.y - q.x * p.y;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        for (size_t i = 0; i < out.points.size(); ++i) {
            const Vec2 e = out.points[(i + 1) % out.points.size()] - out.points[i];
            const float len = std::max(length(e), 1e-6f);
            // Outward normal; y points down, so the sign follows the winding.
            const Vec2 n = area > 0 ? Vec2{e.y / len, -e.x / len} : Vec2{-e.y / len, e.x / len};
            out.normals.push_back(n);
        }
        out.centre = (lo + hi) * 0.5f;
        out.half = (hi - lo) * 0.5f;
        reach = length(out.half);
    } else {
        out.centre = {shape.box.centre().x * sx, shape.box.centre().y * sy};
        out.half = {shape.box.w * sx / 2, shape.box.h * sy / 2};
        if (out.half.x <= 0 || out.half.y <= 0) return false;
        out.radius = std::clamp(shape.radius * k, 0.f, std::min(out.half.x, out.half.y));
        const float angle = engine::radians(shape.rotation);
        out.cosR = std::cos(angle);
        out.sinR = std::sin(angle);
        // Zero marks an upright shape, whose half extents bound it exactly. A turned one may reach
        // as far as its half diagonal, so 30 x 40 gives 50 each way.
        reach = shape.rotation == 0 ? 0 : length(out.half);
    }
    if (!std::isfinite(out.centre.x) || !std::isfinite(out.centre.y) || !std::isfinite(reach) ||
        !std::isfinite(out.half.x) || !std::isfinite(out.half.y) || !std::isfinite(out.edge) ||
        !std::isfinite(out.stroke))
        return false;
    const Vec2 extent = reach > 0 ? Vec2{reach, reach} : out.half;
    // Coverage ends `edge` / 2 beyond the shape, so this leaves room to spare for rounding.
    const float margin = out.edge + 1;
    out.x0 = pixelFloor(out.centre.x - extent.x - margin, 0, width);
    out.y0 = pixelFloor(out.centre.y - extent.y - margin, 0, height);
    out.x1 = pixelCeil(out.centre.x + extent.x + margin, 0, width);
    out.y1 = pixelCeil(out.centre.y + extent.y + margin, 0, height);
    return out.x0 < out.x1 && out.y0 < out.y1;
}

// Rounds to nearest; the value has to lie within 0 to 255 already, as nothing is clamped here.
uint8_t toByte(float v) { return static_cast<uint8_t>(v + 0.5f); }

/// Premultiplied "over": the source covers `alpha` of the pixel.
void blend(uint8_t* px, Color c, float alpha) {
    const float a = std::clamp(c.a * alpha, 0.f, 1.f);
    if (a <= 0) return;
    if (a >= 1 || px[3] == 0) {  // nothing below shows through: just the source
        px[0] = toByte(c.r * a * 255);
        px[1] = toByte(c.g * a * 255);
        px[2] = toByte(c.b * a * 255);
        px[3] = toByte(a * 255);
        return;
    }
    // Half-covered white over opaque black gives 127.5 + 0, stored as 128, while alpha stays at
    // 127.5 + 127.5 = 255.
    const float keep = 1 - a;
    px[0] = toByte(c.r * a * 255 + px[0] * keep);
    px[1] = toByte(c.g * a * 255 + px[1] * keep);
    px[2] = toByte(c.b * a * 255 + px[2] * keep);
    px[3] = toByte(a * 255 + px[3] * keep);
}

/// Premultiplied "destination out": what is below loses `alpha` of its coverage.
void cut(uint8_t* px, float alpha) {
    const float keep = 1 - std::clamp(alpha, 0.f, 1.f);
    // Colours shrink along with the alpha, so the pixel stays premultiplied.
    for (int c = 0; c < 4; ++c) px[c] = toByte(px[c] * keep);
}

// A null `rowColor` means the colour varies along the row and is worked out for this pixel. When
// erasing, only the paint's alpha counts.
void paintPixel(const PixelShape& s, uint8_t* px, Vec2 p, float cover, const Color* rowColor) {
    const Color color = rowColor ? *rowColor : s.colorAt(p);
    if (s.shape->erase) cut(px, cover * color.a);
    else blend(px, color, cover);
}

/// `count` pixels wholly covered by one colour.
void fillSpan(uint8_t* px, int count, Color c) {
    if (count <= 0 || c.a <= 0) return;
    const float a = std::min(c.a, 1.f), keep = 1 - a;
    const float r = c.r * a * 255, g = c.g * a * 255, b = c.b * a * 255, alpha = a * 255;
    // An opaque colour replaces what is below, so the pixels need not be read.
    if (a >= 1) {
        const uint8_t value[4] = {toByte(r), toByte(g), toByte(b), 255};
        for (int i = 0; i < count; ++i) std::memcpy(px + i * 4, value, 4);
        return;
    }
    for (int i = 0; i < count; ++i, px += 4) {
        px[0] = toByte(r + px[0] * keep);
        px[1] = toByte(g + px[1] * keep);
        px[2] = toByte(b + px[2] * keep);
        px[3] = toByte(alpha + px[3] * keep);
    }
}

/// Half the width of a rounded rectangle (centred, half extents `half`, corner `radius`) at
/// `dy` from its centre row; negative above or below it.
float halfWidthAt(Vec2 half, float radius, float dy) {
    if (half.x <= 0 || half.y <= 0 || dy > half.y) return -1;
    // Callers shrink the radius by the margin or the stroke, which can take it below zero.
    radius = std::clamp(radius, 0.f, std::min(half.x, half.y));
    // How far the row reaches into the rounded corners. With `half` (50, 20), radius 10 and `dy`
    // 18 it is 8, and the half width is 40 + 6 = 46.
    const float corner = dy - (half.y - radius);
    return half.x - radius + (corner > 0 ? std::sqrt(std::max(0.f, radius * radius - corner * corner)) : radius);
}

/// Upright rounded rectangles and circles, row by row: pixels surely inside are filled at
/// once, and only those near the edge get a distance.
void paintRows(const PixelShape& s, PixelImage& image) {
    const float m = s.edge / 2;
    // A circle is treated as a rounded rectangle whose radius is its half width.
    const float radius = s.shape->kind == Shape::Kind::Ellipse ? s.half.x : s.radius;
    // True for solid paint too: in both cases one colour serves the whole row.
    const bool vertical = s.shape->paint.kind == Paint::Kind::Vertical || s.shape->paint.kind == Paint::Kind::Solid;
    for (int y = s.y0; y < s.y1; ++y) {
        const float dy = std::fabs(y + 0.5f - s.centre.y);
        const float outer = halfWidthAt(s.half + Vec2{m, m}, radius + m, dy);
        if (outer < 0) continue;
        // Inside `inner` the pixel is wholly covered; inside `hole` (outlines only) not at all.
        float inner = halfWidthAt(s.half - Vec2{m, m}, radius - m, dy);
        float hole = -1;
        if (s.stroke > 0) {
            // The outline's inner edge less half the ramp: for a circle of radius 20 with stroke 4
            // and `edge` 1, the middle of the hole is 15.5 wide each way.
            hole = halfWidthAt(s.half - Vec2{s.stroke + m, s.stroke + m}, radius - s.stroke - m, dy);
            // An outline gets no filled run, so its pixels are measured one by one.
            inner = -1;
        }
        uint8_t* row = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
        const Color rowColor = vertical ? s.colorAt({s.centre.x, y + 0.5f}) : Color{};
        const Color* shared = vertical ? &rowColor : nullptr;
        const int x0 = pixelFloor(s.centre.x - outer, s.x0, s.x1);
        const int x1 = pixelCeil(s.centre.x + outer, x0, s.x1);
        // Pixels x with |x + 0.5 - centre| <= inner - 0.5 are wholly inside.
        int in0 = x1, in1 = x1;
        if (inner > 0.5f) {
            // With the centre at 50 and `inner` 20.3, the run covers pixels 30 to 69, and `in1` is
            // 70.
            in0 = pixelCeil(s.centre.x - inner, x0, x1);
            in1 = pixelFloor(s.centre.x + inner, in0, x1);
        }
        for (int x = x0; x < x1; ++x) {
            if (x == in0 && in1 > in0 && shared && !s.shape->erase) {
                fillSpan(row + x * 4, in1 - in0, rowColor);
                // The loop's own increment then moves on to `in1`, the first pixel after the run.
                x = in1 - 1;
                continue;
            }
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float dx = std::fabs(p.x - s.centre.x);
            if (dx + 0.5f <= hole) continue;
            const float cover = (x >= in0 && x < in1) ? 1.f : s.coverage(p);
            if (cover > 0) paintPixel(s, row + x * 4, p, cover, shared);
        }
    }
}

void paintShape(const PixelShape& s, PixelImage& image) {
    const bool round = s.shape->kind == Shape::Kind::RoundRect ||
                       (s.shape->kind == Shape::Kind::Ellipse && std::fabs(s.half.x - s.half.y) < 0.01f);
    // The row method assumes level sides, and a turned circle may still carry a turned gradient,
    // so rotation takes the general loop.
    if (round && s.shape->rotation == 0) return paintRows(s, image);
    for (int y = s.y0; y < s.y1; ++y) {
        uint8_t* row = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
        for (int x = s.x0; x < s.x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float cover = s.coverage(p);
            if (cover > 0) paintPixel(s, row + x * 4, p, cover, nullptr);
        }
    }
}

void paintText(const Shape& shape, float sx, float sy, GlyphSource& fonts, PixelImage& image) {
    // One sum checks all five numbers, since a NaN or infinity among them carries through.
    if (!std::isfinite(shape.fontSize + shape.box.x + shape.box.y + shape.box.w + shape.box.h)) return;
    const float k = std::min(sx, sy);
    const int size = pixelRound(shape.fontSize * k, 0, kMaxTextPixels);
    const float bx = shape.box.x * sx, by = shape.box.y * sy;
    const TextBlock block = layoutText(shape.text, size, shape.bold, {shape.box.w * sx, shape.box.h * sy},
                                       engine::Text::Align::Center, fonts);
    for (const PlacedRun& run : block.runs) {
        // Uses the size the layout settled on, which may differ from the one asked for.
        const GlyphCoverage glyphs = fonts.coverage(run.face, shape.bold, block.pixelSize, run.text);
        const Color color = run.color.value_or(shape.paint.from);
        const int left = pixelRound(bx + run.x, -kPixelLimit, kPixelLimit),
                  top = pixelRound(by + run.top, -kPixelLimit, kPixelLimit);
        for (int gy = 0; gy < glyphs.height; ++gy) {
            const int y = top + gy;
            // Text has no clipped bounds as the other shapes do, so each row and pixel is checked
            // against the image.
            if (y < 0 || y >= image.height) continue;
            const uint8_t* src = glyphs.alpha.data() + static_cast<size_t>(gy) * glyphs.width;
            for (int gx = 0; gx < glyphs.width; ++gx) {
                const int x = left + gx;
                if (x < 0 || x >= image.width) continue;
                if (src[gx])
                    blend(image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4, color, src[gx] / 255.f);
            }
        }
    }
}

void unpremultiply(PixelImage& image) {
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const int a = image.rgba[i + 3];
        // A clear pixel has no colour to recover and would divide by zero; at full alpha both
        // forms are equal.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
        // at 255 catches a colour that rounding left above its alpha.
        for (int c = 0; c < 3; ++c)
            image.rgba[i + c] = static_cast<uint8_t>(std::min(255, (image.rgba[i + c] * 255 + a / 2) / a));
    }
}

}  // namespace

PixelImage rasterizePicture(const Picture& picture, engine::Vec2 designSize, int width, int height,
                            GlyphSource* fonts) {
    PixelImage image{std::max(width, 0), std::max(height, 0), {}};
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    // Writing the tests as `!(x > 0)` also catches NaN. The caller then gets a transparent image
    // of the size asked for.
    if (image.rgba.empty() || !(designSize.x > 0) || !(designSize.y > 0) || !std::isfinite(designSize.x + designSize.y))
        return image;
    const float sx = image.width / designSize.x, sy = image.height / designSize.y;
    for (const Shape& shape : picture.shapes) {
        if (shape.kind == Shape::Kind::Text) {
            // Without a glyph source, text is left out and the other shapes are still painted.
            if (fonts) paintText(shape, sx, sy, *fonts, image);
            continue;
        }
        PixelShape mapped;
        if (mapShape(shape, sx, sy, image.width, image.height, mapped)) paintShape(mapped, image);
    }
    // Must come last, as blending further shapes would need premultiplied colours.
    unpremultiply(image);
    return image;
}

}  // namespace platform::media
