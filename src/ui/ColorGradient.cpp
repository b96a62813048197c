/*
 * Recolours a mesh in place, in two passes over its vertices. The first finds the extent along the
 * chosen axis; the second turns each position into a gradient position, blends the sampled colour
 * with the vertex's own and rounds the result to 8-bit steps.
 */
#include "ui/ColorGradient.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
float axis(const engine::UIVertex& v, bool isX) { return isX ? v.position.x : v.position.y; }

/// Vertex colours are stored as 8-bit channels.
float toByteChannel(float c) { return std::round(std::clamp(c, 0.f, 1.f) * 255.f) / 255.f; }
}  // namespace

// Needs at least one vertex, since front() seeds both limits; ModifyMesh returns early on an empty
// mesh.
float ColorGradient::GetInverseLength(const std::vector<engine::UIVertex>& vertexs, bool isX, float& min, float& max) {
    min = max = axis(vertexs.front(), isX);
    for (size_t i = 1; i < vertexs.size(); ++i) {
        const float c = axis(vertexs[i], isX);
        if (c > max) max = c;
        else if (c < min) min = c;
    }
    return max > min ? 1.f / (max - min) : 0.f;
}

engine::Color ColorGradient::BlendColor(engine::Color oriColor, engine::Color newColor, BlendType blendType) {
    switch (blendType) {
        case BlendType::Add:
            // Sums can exceed 1 here; toByteChannel clamps them afterwards.
            return {oriColor.r + newColor.r, oriColor.g + newColor.g, oriColor.b + newColor.b, oriColor.a + newColor.a};
        case BlendType::Multiply:
            return {oriColor.r * newColor.r, oriColor.g * newColor.g, oriColor.b * newColor.b, oriColor.a * newColor.a};
        case BlendType::Override:
        case BlendType::None: break;
    }
    return newColor;
}

void ColorGradient::ModifyMesh(std::vector<engine::UIVertex>& vertices) const {
    if (!isActiveAndEnabled() || vertices.empty()) return;
    // DirType::None runs along x, just like Horizontal.
    const bool isX = _dir != DirType::Vertical;
    float min = 0, max = 0;
    const float inverseLength = GetInverseLength(vertices, isX, min, max);
    for (engine::UIVertex& v : vertices) {
        // With min 10, max 30 and offset 0.25, a vertex at 20 gets 0.05 * 10 - 0.25 = 0.25. An
        // offset can push t outside 0 to 1.
        const float t = inverseLength * (axis(v, isX) - min) - _offset;
        const engine::Color c = BlendColor(v.color, _gradient.Evaluate(t), _blend);
        v.color = {toByteChannel(c.r), toByteChannel(c.g), toByteChannel(c.b), toByteChannel(c.a)};
    }
}

}  // namespace game
