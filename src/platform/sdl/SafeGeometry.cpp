/*
 * Trims or subdivides geometry before it is drawn, along two separate routes. isUprightQuad
 * recognises a plain rectangle, and clipUprightQuad then trims it in place, relying on the corner
 * order and non-zero size which that check established. appendSafeTriangles takes indexed
 * triangles and hands them to Splitter, which halves them recursively and appends the pieces to
 * the caller's lists. Both routes drop geometry whose bounds lie wholly outside the visible
 * rectangle.
 */
#include "platform/sdl/SafeGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {
/// A quarter of the measured overflow point, for margin.
constexpr double kSafeAreaTimesSide = 134217728.0;  // 2^27
// Each split halves the area, so 20 levels cover a triangle up to about 2^20 times the limit.
constexpr int kMaxDepth = 20;

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    // The sum is computed as int, so it cannot wrap, and halves round up: 254 and 255 give 255.
    const auto half = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {half(a.color.r, b.color.r), half(a.color.g, b.color.g), half(a.color.b, b.color.b),
             half(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

double twiceArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     static_cast<double>(c.position.x - a.position.x) * (b.position.y - a.position.y));
}

double squaredLength(const SDL_Vertex& a, const SDL_Vertex& b) {
    const double dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

/// Widens [lo, hi] to at least `span` about its middle, within 0..1.
void keepSpan(float& lo, float& hi, float span) {
    if (hi - lo >= span) return;
    // Clamping the middle keeps both ends in 0..1: with span 0.25 and lo = hi = 1, the middle
    // becomes 0.875 and the range 0.75..1. A span above 1 would put the clamp's bounds in the
    // wrong order.
    const float middle = std::clamp((lo + hi) / 2, span / 2, 1 - span / 2);
    lo = middle - span / 2;
    hi = middle + span / 2;
}

// Compares bounding boxes, so a slanted triangle may be kept although it misses the rectangle; one
// that only touches an edge is kept too.
bool outside(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_FRect& r) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x}),
                x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y}),
                y1 = std::max({a.position.y, b.position.y, c.position.y});
    return x1 < r.x || y1 < r.y || x0 > r.x + r.w || y0 > r.y + r.h;
}

struct Splitter {
    double limit;
    const SDL_FRect& visible;
    std::vector<SDL_Vertex>& out;
    std::vector<int>& indices;

    void split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);
};

// The corners are references, so the source vertices must not live in out: growing it would
// invalidate them.
void Splitter::split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    // Testing this before the size drops off-screen halves at once, so the work goes into the
    // visible part of a huge triangle.
    if (outside(a, b, c, visible)) return;
    const double area = twiceArea(a, b, c);
    if (area > limit && depth >= kMaxDepth) return;  // absurdly large: not drawn rather than a crash
    if (area <= limit) {
        // Indices count from what out already holds, so pieces can be added after earlier
        // geometry.
        const int base = static_cast<int>(out.size());
        out.insert(out.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
        return;
    }
    // Halve the longest edge: the halves stay well shaped.
    const double ab = squaredLength(a, b), bc = squaredLength(b, c), ca = squaredLength(c, a);
    if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = midpoint(a, b);
        // The midpoint replaces one end of the edge in each half, which keeps the winding.
        split(a, m, c, depth + 1);
        split(m, b, c, depth + 1);
    } else if (bc >= ca) {
        const SDL_Vertex m = midpoint(b, c);
        split(a, b, m, depth + 1);
        split(a, m, c, depth + 1);
    } else {
        const SDL_Vertex m = midpoint(c, a);
        split(a, b, m, depth + 1);
        split(m, b, c, depth + 1);
    }
}
}  // namespace

bool isUprightQuad(const std::vector<SDL_Vertex>& v, const int* indices, int indexCount) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    // The count is tested before std::equal, which reads six indices.
    if (v.size() < 4 || indexCount != 6 || !std::equal(indices, indices + 6, kQuad)) return false;
    const auto& tl = v[0].position;
    const auto& tr = v[1].position;
    const auto& br = v[2].position;
    const auto& bl = v[3].position;
    // The comparisons are exact, so a quad turned even slightly fails; the strict ones reject
    // mirrored or empty quads, which keeps the divisors in clipUprightQuad above zero.
    const bool upright = tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x && tl.x < tr.x && tl.y < bl.y;
    const bool uvUpright = v[0].tex_coord.y == v[1].tex_coord.y && v[0].tex_coord.x == v[3].tex_coord.x &&
                           v[0].tex_coord.x < v[1].tex_coord.x && v[0].tex_coord.y < v[3].tex_coord.y;
    return upright && uvUpright && sameColor(v[0].color, v[1].color) && sameColor(v[0].color, v[2].color) &&
           sameColor(v[0].color, v[3].color);
}

bool clipUprightQuad(std::vector<SDL_Vertex>& v, const SDL_FRect& visible, int textureWidth, int textureHeight) {
    const float x0 = v[0].position.x, x1 = v[1].position.x, y0 = v[0].position.y, y1 = v[3].position.y;
    const float nx0 = std::max(x0, visible.x), nx1 = std::min(x1, visible.x + visible.w);
    const float ny0 = std::max(y0, visible.y), ny1 = std::min(y1, visible.y + visible.h);
    if (nx0 >= nx1 || ny0 >= ny1) return false;
    if (nx0 == x0 && nx1 == x1 && ny0 == y0 && ny1 == y1) return true;
    const float u0 = v[0].tex_coord.x, u1 = v[1].tex_coord.x, t0 = v[0].tex_coord.y, t1 = v[3].tex_coord.y;
    // Linear along the axis: for a quad from x = 0 to 200 with u from 0 to 1, cutting at x = 50
    // gives u = 0.25.
    const auto u = [&](float x) { return u0 + (x - x0) / (x1 - x0) * (u1 - u0); };
    const auto t = [&](float y) { return t0 + (y - y0) / (y1 - y0) * (t1 - t0); };
    float nu0 = u(nx0), nu1 = u(nx1), nt0 = t(ny0), nt1 = t(ny1);
    // The screen's share of a quad billions of pixels wide is narrower than float texture
    // coordinates can tell apart; SDL draws such a collapsed quad with no texture at all, in
    // the bare vertex colour. One texel of it is what shows.
    keepSpan(nu0, nu1, 1.f / std::max(textureWidth, 1));
    keepSpan(nt0, nt1, 1.f / std::max(textureHeight, 1));
    const SDL_FPoint corners[4] = {{nx0, ny0}, {nx1, ny0}, {nx1, ny1}, {nx0, ny1}};  // the order isUprightQuad wants
    const SDL_FPoint uvs[4] = {{nu0, nt0}, {nu1, nt0}, {nu1, nt1}, {nu0, nt1}};
    for (size_t i = 0; i < 4; ++i) {
        v[i].position = corners[i];
        v[i].tex_coord = uvs[i];
    }
    return true;
}

void appendSafeTriangles(const std::vector<SDL_Vertex>& vertices, const int* indices, int indexCount, int textureSide,
                         const SDL_FRect& visible, std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices) {
    // A texture side of 1024 gives a limit of 2^27 / 2^10 = 131072 for twice the area.
    Splitter splitter{kSafeAreaTimesSide / std::max(textureSide, 1), visible, outVertices, outIndices};
    for (int i = 0; i + 2 < indexCount; i += 3)
        splitter.split(vertices[static_cast<size_t>(indices[i])], vertices[static_cast<size_t>(indices[i + 1])],
                       vertices[static_cast<size_t>(indices[i + 2])], 0);
}

}  // namespace platform::sdl
