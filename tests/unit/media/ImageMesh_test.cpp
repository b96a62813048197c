// The triangles of images: quads, and the visible part of filled images by method and amount.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/ImageMesh.h"

namespace {
using Image = engine::Image;
using platform::media::Mesh;

double meshArea(const Mesh& mesh) {
    double area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const engine::Vec2 a = mesh.vertices[static_cast<size_t>(mesh.indices[i])].position;
        const engine::Vec2 b = mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])].position;
        const engine::Vec2 c = mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

Mesh build(Image::Type type, Image::FillMethod method, float amount, engine::Vec2 size = {200, 100}) {
    Mesh mesh;
    platform::media::buildImageMesh(type, method, amount, size, mesh);
    return mesh;
}

TEST(ImageMesh, FilledImagesCoverTheirShareOfTheRectangle) {
    // Radial fills go by angle, so on a square the eighths are also eighths of the area.
    struct Case {
        Image::FillMethod method;
        float amount;
        engine::Vec2 size;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0.25f, {200, 100}}, {Image::FillMethod::Vertical, 0.6f, {200, 100}},
        {Image::FillMethod::Horizontal, 1.5f, {200, 100}},  {Image::FillMethod::Radial360, 0.125f, {100, 100}},
        {Image::FillMethod::Radial360, 0.5f, {200, 100}},   {Image::FillMethod::Radial360, 0.875f, {100, 100}}};
    for (const Case& c : cases) {
        const double expected = c.size.x * c.size.y * std::min(c.amount, 1.f);
        EXPECT_NEAR(meshArea(build(Image::Type::Filled, c.method, c.amount, c.size)), expected, expected * 0.001)
            << c.amount;
    }
}

TEST(ImageMesh, FillsStartWhereTheyShould) {
    // Horizontal from the left, vertical from the bottom (y up), radial from the bottom going
    // clockwise, so a quarter covers the lower left.
    const Mesh horizontal = build(Image::Type::Filled, Image::FillMethod::Horizontal, 0.25f);
    for (const auto& v : horizontal.vertices) EXPECT_LE(v.position.x, -50 + 1e-3);
    const Mesh vertical = build(Image::Type::Filled, Image::FillMethod::Vertical, 0.25f);
    for (const auto& v : vertical.vertices) EXPECT_LE(v.position.y, -25 + 1e-3);
    const Mesh radial = build(Image::Type::Filled, Image::FillMethod::Radial360, 0.25f, {100, 100});
    for (const auto& v : radial.vertices) {
        EXPECT_LE(v.position.x, 1e-3);
        EXPECT_LE(v.position.y, 1e-3);
    }
}

TEST(ImageMesh, TextureCoordinatesFollowTheVisiblePart) {
    const Mesh vertical = build(Image::Type::Filled, Image::FillMethod::Vertical, 0.25f);
    for (const auto& v : vertical.vertices) EXPECT_GE(v.uv.y, 0.75f - 1e-5f);  // texture rows run top down
    const Mesh quad = build(Image::Type::Simple, Image::FillMethod::Horizontal, 0.f);
    ASSERT_EQ(quad.vertices.size(), 4u);  // a simple image ignores the fill amount
    EXPECT_FLOAT_EQ(quad.vertices[0].uv.x, 0);
    EXPECT_FLOAT_EQ(quad.vertices[2].uv.x, 1);
}

TEST(ImageMesh, NothingToDrawGivesNoTriangles) {
    EXPECT_TRUE(build(Image::Type::Filled, Image::FillMethod::Radial360, 0).indices.empty());
    EXPECT_TRUE(build(Image::Type::Filled, Image::FillMethod::Horizontal, -1).indices.empty());
    EXPECT_TRUE(build(Image::Type::Simple, Image::FillMethod::Horizontal, 1, {0, 50}).indices.empty());
}

}  // namespace
