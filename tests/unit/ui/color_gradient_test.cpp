/*
 * Runs a four-corner mesh through a label that carries a ColorGradient and checks the vertex
 * colours that come out. The label's modifyMesh hands the vertices to the gradient on the same
 * object, which recolours them in place by their position. The tests leave the gradient's colours
 * at their defaults, black at the start and white at the end, and vary offset, blend, direction
 * and the enabled state.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "ui/ColorGradient.h"
#include "unit/ui/UiWorld.h"

namespace {

using game::ColorGradient;

/// A label 100 units high as four corner vertices of its own colour.
class ColorGradientTest : public ::testing::Test {
protected:
    ColorGradientTest() {
        engine::GameObject& o = w.world.createObject("label");
        label = &o.addComponent<engine::Text>();
        gradient = &o.addComponent<ColorGradient>();
    }
    std::vector<engine::UIVertex> mesh() const {
        const engine::Color c = label->color;
        // The order is bottom left, top left, top right, bottom right, so 0 and 3 form the bottom
        // edge and 1 and 2 the top.
        return {{{-50, -50}, c}, {{-50, 50}, c}, {{50, 50}, c}, {{50, -50}, c}};
    }
    static void expectColor(engine::Color got, engine::Color want) {
        // The tolerance is one step of an 8-bit colour channel.
        EXPECT_NEAR(got.r, want.r, 1.f / 255);
        EXPECT_NEAR(got.g, want.g, 1.f / 255);
        EXPECT_NEAR(got.b, want.b, 1.f / 255);
        EXPECT_NEAR(got.a, want.a, 1.f / 255);
    }
    // Owns the object that carries both components, so the two pointers below hold for the length
    // of a test.
    ui_test::UiWorld w;
    engine::Text* label = nullptr;
    ColorGradient* gradient = nullptr;
};

TEST_F(ColorGradientTest, VerticalBlendsAlongTheHeight) {
    struct Case {
        const char* name;
        float offset;
        ColorGradient::BlendType blend;
        engine::Color labelColor, bottom, top;
    };
    // Offset 0.5 takes the top from 1 to 0.5 while the bottom stays at 0. Multiply keeps only the
    // label's red at the white end. Add gives 0.25 + 0 at the bottom, and 0.25 + 1 is held at 1 at
    // the top, as is the alpha of 0.5 + 1.
    const Case cases[] = {
        {"override", 0, ColorGradient::BlendType::Override, {1, 1, 1, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}},
        {"offset", 0.5f, ColorGradient::BlendType::Override, {1, 1, 1, 1}, {0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}},
        {"multiply", 0, ColorGradient::BlendType::Multiply, {1, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}},
        {"add", 0, ColorGradient::BlendType::Add, {0.25f, 0, 0, 0.5f}, {0.25f, 0, 0, 1}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gradient->_offset = c.offset;
        gradient->_blend = c.blend;
        label->color = c.labelColor;
        // Built after the label's colour is set, because mesh() copies that colour into the
        // vertices the blend works on.
        std::vector<engine::UIVertex> v = mesh();
        label->modifyMesh(v);
        expectColor(v[0].color, c.bottom);
        expectColor(v[3].color, c.bottom);
        expectColor(v[1].color, c.top);
        expectColor(v[2].color, c.top);
    }
}

TEST_F(ColorGradientTest, HorizontalAndNoneRunAlongTheWidth) {
    for (auto dir : {ColorGradient::DirType::Horizontal, ColorGradient::DirType::None}) {
        gradient->_dir = dir;
        std::vector<engine::UIVertex> v = mesh();
        label->modifyMesh(v);
        expectColor(v[0].color, {0, 0, 0, 1});  // left
        expectColor(v[2].color, {1, 1, 1, 1});  // right
    }
}

TEST_F(ColorGradientTest, AnInactiveEffectEmptyOrFlatMeshIsSafe) {
    std::vector<engine::UIVertex> none;
    label->modifyMesh(none);
    // Both vertices lie at height 10, so there is no extent to divide a position by.
    std::vector<engine::UIVertex> flat{{{0, 10}, {1, 1, 1, 1}}, {{5, 10}, {1, 1, 1, 1}}};
    label->modifyMesh(flat);
    expectColor(flat[1].color, {0, 0, 0, 1});  // a flat mesh takes the start colour
    gradient->setEnabled(false);
    std::vector<engine::UIVertex> v = mesh();
    label->modifyMesh(v);
    // With the effect disabled, the vertices keep the label's own white; an active gradient would
    // make this corner black.
    expectColor(v[0].color, {1, 1, 1, 1});
}

}  // namespace
