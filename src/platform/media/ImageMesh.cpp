/*
 * Turns an image's type, fill method and amount into triangles written to the caller's mesh. The
 * mesh is emptied first, so a size or fill of zero or less leaves nothing to draw. Straight fills
 * become one cut quad with its texture box cut by the same share, while a partial radial fill
 * becomes a fan around the centre.
 */
#include "platform/media/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace platform::media {

namespace {
using engine::Vec2;
constexpr float kRadialStepDegrees = 7.5f;

Vec2 uvOf(Vec2 local, Vec2 size) { return {local.x / size.x + 0.5f, 0.5f - local.y / size.y}; }

/// Where the ray from the centre at `degrees` leaves the rectangle.
Vec2 rimPoint(float degrees, Vec2 half) {
    const float a = engine::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    // The nearer of the two sides ends the ray. With `half` (50, 25) at 0 degrees the sine is
    // about 0, so 1e9 stands in for a division by zero and t is 50.
    const float t = std::min(std::fabs(c) > 1e-6f ? half.x / std::fabs(c) : 1e9f,
                             std::fabs(s) > 1e-6f ? half.y / std::fabs(s) : 1e9f);
    return {c * t, s * t};
}

void buildRadial(float fill, Vec2 size, Mesh& out) {
    const Vec2 half = size * 0.5f;
    const float start = -90, sweep = 360 * fill;  // from the bottom, clockwise: angles decrease
    std::vector<float> steps;
    for (float s = 0; s < sweep; s += kRadialStepDegrees) steps.push_back(s);
    const float cornerAngle = engine::degrees(std::atan2(half.y, half.x));
    // Without a vertex at each corner passed, the chord between its neighbours would cut the
    // corner off. In a square at fill 0.25 the sweep is 90, and the corner at 225 degrees is
    // passed at 45.
    for (float corner : {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle}) {
        float s = std::fmod(start - corner + 720, 360.f);  // sweep at which this corner is passed
        if (s > 0 && s < sweep) steps.push_back(s);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());
    out.vertices.push_back({{0, 0}, uvOf({0, 0}, size)});
    for (float s : steps) {
        const Vec2 p = rimPoint(start - s, half);
        out.vertices.push_back({p, uvOf(p, size)});
    }
    // Vertex 0 is the centre, so these indices hold only because `out` was empty on entry.
    for (int i = 1; i + 1 < static_cast<int>(out.vertices.size()); ++i)
        out.indices.insert(out.indices.end(), {0, i, i + 1});
}
}  // namespace

void Mesh::addQuad(Vec2 lo, Vec2 hi, Vec2 uv0, Vec2 uv1) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{lo.x, hi.y}, {uv0.x, uv0.y}});  // top-left
    vertices.push_back({{hi.x, hi.y}, {uv1.x, uv0.y}});  // top-right
    vertices.push_back({{hi.x, lo.y}, {uv1.x, uv1.y}});  // bottom-right
    vertices.push_back({{lo.x, lo.y}, {uv0.x, uv1.y}});  // bottom-left
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void buildImageMesh(engine::Image::Type type, engine::Image::FillMethod method, float fillAmount, Vec2 size,
                    Mesh& out) {
    out.clear();
    if (size.x <= 0 || size.y <= 0) return;
    const Vec2 lo = size * -0.5f, hi = size * 0.5f;
    if (type == engine::Image::Type::Simple) {
        out.addQuad(lo, hi, {0, 0}, {1, 1});
        return;
    }
    const float fill = std::clamp(fillAmount, 0.f, 1.f);
    if (fill <= 0) return;
    switch (method) {
        case engine::Image::FillMethod::Horizontal:
            out.addQuad(lo, {lo.x + size.x * fill, hi.y}, {0, 0}, {fill, 1});
            break;
        case engine::Image::FillMethod::Vertical:
            // The fill grows upwards while v grows downwards: at 0.25 the quad shows v from 0.75
            // to 1.
            out.addQuad(lo, {hi.x, lo.y + size.y * fill}, {0, 1 - fill}, {1, 1});
            break;
        case engine::Image::FillMethod::Radial360:
            if (fill >= 1) out.addQuad(lo, hi, {0, 0}, {1, 1});
            else buildRadial(fill, size, out);
            break;
    }
}

}  // namespace platform::media
