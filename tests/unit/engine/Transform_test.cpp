// World positions through parents, re-parenting, hit tests in local space, sibling order and
// look-ups by name and path.
#include "unit/engine/WorldFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Checks transform arithmetic and the object tree against values worked out by hand. Each test
// builds a few objects in the fixture's own world, changes a transform or the tree, and reads the
// result back at once, with no frame run in between. World values are therefore expected to follow
// local ones immediately, parent links included. Values that pass through a rotation are compared
// within a small tolerance, while values that should be left untouched are compared exactly.
constexpr float kTolerance = 1e-3f;

// Uses EXPECT rather than ASSERT, so one call reports every component that is off and the test
// carries on.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Both helpers leave their object at the top level; the re-parenting tests link the two
// themselves, so the same starting numbers serve both modes of setParent.
class TransformTest : public WorldFixture {
protected:
    /// A parent at (100, 50) turned 90 degrees counter-clockwise and scaled by 2.
    GameObject& turnedParent() {
        GameObject& parent = world.createObject("Parent");
        parent.transform().localPosition = {100, 50, 0};
        parent.transform().rotationZ = 90;
        parent.transform().localScale = {2, 2, 1};
        return parent;
    }
    /// A top-level object at (300, 50), turned 30 degrees, scaled by 3.
    GameObject& looseChild() {
        GameObject& child = world.createObject("Child");
        child.transform().localPosition = {300, 50, 0};
        child.transform().rotationZ = 30;
        child.transform().localScale = {3, 3, 1};
        return child;
    }
};

TEST_F(TransformTest, WorldPositionComposesRotatedAndScaledParents) {
    GameObject& canvas = world.createObject("Canvas");
    canvas.transform().localPosition = {540, 960, 0};
    canvas.transform().localScale = {2, 2, 1};
    GameObject& panel = world.createObject("Panel", &canvas);
    panel.transform().localPosition = {10, 0, 0};
    panel.transform().rotationZ = 90;
    GameObject& label = world.createObject("Label", &panel);
    label.transform().localPosition = {5, 0, 0};

    // Panel sits at 540 + 2 * 10 = 560, 960. The label's (5, 0) turns by 90 degrees into (0, 5),
    // and the canvas scale doubles that to (0, 10), giving (560, 970).
    expectNear(label.transform().position(), {560, 970, 0});
    EXPECT_NEAR(label.transform().worldRotationZ(), 90, kTolerance);
    EXPECT_EQ(label.transform().lossyScale(), (Vec2{2, 2}));

    // The inverse path: the target is (-20, 0) from the panel, (-10, 0) once the scale of 2 is
    // undone, and (0, 10) once the 90 degrees are turned back.
    label.transform().setPosition({540, 960, 0});
    expectNear(label.transform().localPosition, {0, 10, 0});
    expectNear(label.transform().position(), {540, 960, 0});
}

TEST_F(TransformTest, SetParentKeepingWorldValues) {
    GameObject& parent = turnedParent();
    GameObject& child = looseChild();
    child.setParent(&parent, true);

    expectNear(child.transform().position(), {300, 50, 0});
    // The child is (200, 0) away from the parent. Turning that back by 90 degrees gives (0, -200),
    // and dividing by the scale of 2 gives (0, -100). Likewise the rotation becomes 30 - 90 = -60
    // and the scale 3 / 2 = 1.5.
    expectNear(child.transform().localPosition, {0, -100, 0});
    EXPECT_NEAR(child.transform().rotationZ, -60, kTolerance);
    EXPECT_NEAR(child.transform().worldRotationZ(), 30, kTolerance);
    EXPECT_NEAR(child.transform().localScale.x, 1.5f, kTolerance);
    EXPECT_NEAR(child.transform().lossyScale().x, 3, kTolerance);

    // Leaving the parent must fold its values back in: -60 + 90 = 30 degrees and 1.5 * 2 = 3 in
    // scale.
    child.setParent(nullptr, true);  // and back to the top level
    EXPECT_EQ(child.parent(), nullptr);
    expectNear(child.transform().localPosition, {300, 50, 0});
    EXPECT_NEAR(child.transform().rotationZ, 30, kTolerance);
    EXPECT_NEAR(child.transform().localScale.x, 3, kTolerance);
}

TEST_F(TransformTest, SetParentKeepingLocalValues) {
    GameObject& parent = turnedParent();
    GameObject& child = looseChild();
    child.setParent(&parent, false);

    EXPECT_EQ(child.parent(), &parent);
    // Exact comparison, because in this mode the local values must not be recomputed at all.
    EXPECT_EQ(child.transform().localPosition, (Vec3{300, 50, 0}));
    EXPECT_EQ(child.transform().rotationZ, 30);
    EXPECT_EQ(child.transform().localScale, (Vec3{3, 3, 1}));
    // The same local numbers now mean another place: (300, 50) doubles to (600, 100), turns to
    // (-100, 600), and the parent's (100, 50) is added.
    expectNear(child.transform().position(), {0, 650, 0});
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    GameObject& parent = world.createObject("Parent");
    GameObject& child = world.createObject("Child", &parent);
    // Two kinds of cycle: under its own child, then under itself. Both calls must leave the tree
    // as it was, or a walk up the parents would never end.
    parent.setParent(&child);
    parent.setParent(&parent);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(parent.parent(), nullptr);
}

TEST_F(TransformTest, ScreenPointsMapIntoATurnedRectangle) {
    GameObject& button = world.createObject("Button");
    button.transform().localPosition = {540, 960, 0};
    button.transform().size = {200, 100};
    button.transform().rotationZ = 90;  // now 100 wide and 200 tall on screen

    struct Case {
        Vec2 screen;
        Vec2 local;
        bool inside;
    };
    // Local points are measured from the rectangle's centre in its unturned axes, so the limits
    // are 100 along x and 50 along y. For example, (589, 960) is 49 to the right on screen, which
    // turns back to (0, -49) and is just inside.
    const Case cases[] = {
        {{540, 960}, {0, 0}, true},     {{540, 1050}, {90, 0}, true},  // up on screen is +x locally
        {{540, 1061}, {101, 0}, false},                                // past the short end
        {{589, 960}, {0, -49}, true},                                  // right on screen is -y locally
        {{600, 960}, {0, -60}, false},
    };
    for (const Case& c : cases) {
        Vec2 local;
        // A failed mapping ends the test here, since the checks below need a mapped point.
        ASSERT_TRUE(button.transform().screenToLocal(c.screen, local));
        EXPECT_NEAR(local.x, c.local.x, kTolerance) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(local.y, c.local.y, kTolerance) << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(button.transform().containsLocal(local), c.inside) << c.screen.x << "," << c.screen.y;
    }

    // The extent is the full width and height of the turned rectangle on screen, not half of it.
    Vec2 centre, extent;
    button.transform().screenRect(centre, extent);
    EXPECT_NEAR(centre.x, 540, kTolerance);
    EXPECT_NEAR(extent.x, 100, kTolerance);
    EXPECT_NEAR(extent.y, 200, kTolerance);

    // A zero scale squeezes the rectangle flat, so no single local point matches a screen point
    // and the mapping has to report failure.
    button.transform().localScale = {0, 1, 1};
    Vec2 unused;
    EXPECT_FALSE(button.transform().screenToLocal({540, 960}, unused));
}

TEST_F(TransformTest, SiblingOrderMovesAndReparentingAppends) {
    GameObject& parent = world.createObject("Parent");
    GameObject& a = world.createObject("a", &parent);
    GameObject& b = world.createObject("b", &parent);
    GameObject& c = world.createObject("c", &parent);
    // Joins the children's one-letter names in sibling order, read afresh on each call.
    auto order = [&] {
        std::string names;
        for (size_t i = 0; i < parent.childCount(); ++i) names += parent.child(i)->name();
        return names;
    };
    c.setSiblingIndex(0);
    EXPECT_EQ(order(), "cab");
    a.setAsLastSibling();
    EXPECT_EQ(order(), "cba");
    // With three children the index 99 ends up as 2, the last place, which moves a down to index
    // 1.
    b.setSiblingIndex(99);  // clamped
    EXPECT_EQ(order(), "cab");
    EXPECT_EQ(a.siblingIndex(), 1);

    // Created at the top level first, so that setParent, not createObject, is what appends it
    // after the existing children.
    GameObject& d = world.createObject("d");
    d.setParent(&parent);
    EXPECT_EQ(order(), "cabd");
    EXPECT_EQ(d.siblingIndex(), 3);
}

TEST_F(TransformTest, FindByNameAndByPath) {
    GameObject& canvas = world.createObject("Canvas");
    GameObject& panel = world.createObject("PopMoneyPanel", &canvas);
    GameObject& button = world.createObject("CashOut1", &panel);
    GameObject& hidden = world.createObject("Hidden", &canvas);
    world.createObject("Inside", &hidden);
    // Inside is not switched off itself; the world's search must still skip it because its parent
    // is inactive.
    hidden.setActive(false);

    EXPECT_EQ(world.find("CashOut1"), &button);
    EXPECT_EQ(world.find("Hidden"), nullptr);  // the world finds active objects only
    EXPECT_EQ(world.find("Inside"), nullptr);
    // Without a leading slash the path may begin below the top level; with one, its first name
    // must be a top-level object.
    EXPECT_EQ(world.findPath("PopMoneyPanel/CashOut1"), &button);
    EXPECT_EQ(world.findPath("/Canvas/PopMoneyPanel/CashOut1"), &button);
    EXPECT_EQ(world.findPath("/PopMoneyPanel"), nullptr);                 // not a top-level object
    EXPECT_EQ(world.findPath("Canvas/Hidden/Inside")->name(), "Inside");  // children: active or not
    EXPECT_EQ(world.findPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(canvas.find("PopMoneyPanel/CashOut1"), &button);
    // An empty path matches nothing, not the object it is asked of.
    EXPECT_EQ(canvas.find(""), nullptr);
    EXPECT_EQ(canvas.findDescendant("CashOut1"), &button);
    EXPECT_EQ(button.path(), "Canvas/PopMoneyPanel/CashOut1");

    world.destroy(button);  // gone from look-ups at once, though it lives to the end of the frame
    EXPECT_EQ(world.find("CashOut1"), nullptr);
    EXPECT_EQ(canvas.find("PopMoneyPanel/CashOut1"), nullptr);
}

}  // namespace
}  // namespace engine_test
