#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "ui/AutoKillSelf.h"
#include "ui/FlyCoinMoney.h"
#include "ui/ImageTransformAutoReset.h"
#include "ui/ObjectPools.h"
#include "ui/PooledObject.h"
#include "unit/ui/UiWorld.h"

namespace {

/// One frame past a moment, so sums of frame times are surely beyond it.
constexpr double kPast = ui_test::UiWorld::kFrame;

/// A pool of fly-in items under a fly-in canvas, as the main screen has them.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.world.resources().addTemplate("Item", [](engine::GameObject& o) {
            o.addComponent<engine::Image>();
            o.addComponent<game::FlyCoinMoney>();
            o.addComponent<game::AutoKillSelf>();
        });
        canvas = &w.world.createObject("animCanvas");
        pool = &w.world.createObject("pool", canvas).addComponent<game::ObjectPools>();
        pool->itemTemplate = "Item";
        pool->initialSize = 5;
        w.world.step(0);  // the pool warms up
    }
    size_t items() const {
        std::vector<game::PooledObject*> all;
        w.world.roots()[0]->getComponentsInChildren(all, true);
        return all.size();
    }
    ui_test::UiWorld w;
    engine::GameObject* canvas = nullptr;
    game::ObjectPools* pool = nullptr;
};

TEST_F(PoolTest, GrowsOnlyWhenDryAndKeepsEveryItemOnReturn) {
    EXPECT_EQ(pool->idleCount(), 5u);
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < 7; ++i) taken.push_back(pool->GetObject());
    EXPECT_EQ(items(), 7u);  // two more made
    for (engine::GameObject* item : taken) {
        EXPECT_TRUE(item->activeSelf());
        pool->ReturnObject(*item);
    }
    EXPECT_EQ(pool->idleCount(), 7u);
    EXPECT_EQ(items(), 7u);
}

TEST_F(PoolTest, ResetReturnsTheActiveItemsStillUnderThePool) {
    engine::GameObject* kept = pool->GetObject();
    engine::GameObject* moved = pool->GetObject();
    moved->setParent(canvas);
    pool->Reset();
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_TRUE(moved->activeSelf());
    EXPECT_EQ(pool->idleCount(), 4u);
}

TEST_F(PoolTest, AnItemFliesHidesReturnsToWhereItWasTakenAndGoesBackToItsPool) {
    engine::GameObject* item = pool->GetObject();
    item->setParent(canvas);  // the main screen moves it, keeping its local layout
    item->transform().localPosition = {10, 20, 0};
    item->setActive(false);  // taken at (10, 20): re-enable so it records that start
    item->setActive(true);
    item->transform().localPosition = item->transform().localPosition + engine::Vec3{30, -25, 0};
    auto* fly = item->getComponent<game::FlyCoinMoney>();
    auto* image = item->getComponent<engine::Image>();
    fly->StartAnimation({300, 700, 0});
    EXPECT_EQ(item->transform().localScale, (engine::Vec3{0, 0, 0}));

    w.run(0.25 + kPast);
    EXPECT_EQ(item->transform().localScale, (engine::Vec3{1, 1, 1}));
    w.run(0.7);
    EXPECT_TRUE(image->enabled());
    w.run(0.05);  // the move ends at 1 s
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(item->transform().localPosition, (engine::Vec3{10, 20, 0}));
    EXPECT_TRUE(item->activeSelf());
    w.run(1.0);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(item->parent(), canvas);  // back on the stack, still under the fly-in canvas
    EXPECT_EQ(pool->GetObject(), item);
    EXPECT_TRUE(image->enabled());
}

TEST_F(PoolTest, FlightPassesThroughTheTarget) {
    const engine::Vec3 target{-250, 800, 0};
    engine::GameObject* item = pool->GetObject();
    item->getComponent<game::FlyCoinMoney>()->StartAnimation(target);
    auto* image = item->getComponent<engine::Image>();
    const engine::Vec3 start = item->transform().localPosition;
    engine::Vec3 last;
    while (image->enabled()) {  // up to the frame the move ends
        last = item->transform().localPosition;
        w.world.step(ui_test::UiWorld::kFrame);
    }
    auto distance = [](engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    EXPECT_LT(distance(last, target), 0.15 * distance(start, target));  // in the last frame it is nearly there
}

TEST(ImageTransformAutoReset, SizesTheRectangleToThePicture) {
    ui_test::UiWorld w;
    w.world.resources().addSprite("Sprite/ui/coin_item", {64, 48});
    engine::GameObject& o = w.world.createObject("o");
    o.addComponent<engine::Image>().sprite = w.world.resources().sprite("Sprite/ui/coin_item");
    o.addComponent<game::ImageTransformAutoReset>();
    w.world.step(0);
    EXPECT_EQ(o.transform().size, (engine::Vec2{64, 48}));
}

}  // namespace
