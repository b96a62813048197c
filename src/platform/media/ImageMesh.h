#pragma once
// The triangles of an image in its rectangle's local space (centre origin, y up), with texture
// coordinates (v down): a quad, or the visible part of a filled image (horizontal from the left,
// vertical from the bottom, radial 360 clockwise from the bottom).
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace platform::media {

struct MeshVertex {
    engine::Vec2 position;
    engine::Vec2 uv;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
    /// Appends a quad from its local corners and texture box (u0, v0 top-left to u1, v1).
    void addQuad(engine::Vec2 lo, engine::Vec2 hi, engine::Vec2 uvTopLeft, engine::Vec2 uvBottomRight);
};

void buildImageMesh(engine::Image::Type type, engine::Image::FillMethod method, float fillAmount, engine::Vec2 size,
                    Mesh& out);

}  // namespace platform::media
