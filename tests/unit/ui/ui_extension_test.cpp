/*
 * Exercises the static UI helpers on bare objects in a small test world: canvas groups, buttons,
 * colours, text lookups, layout, slider offsets and event triggers. Several helpers add the
 * component they need when it is absent, while others only look, and the tests pin down which does
 * which. Errors written to the log are captured by the world, so a test can also require that none
 * were written.
 */
#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "ui/EventTriggerExtension.h"
#include "ui/SliderExtension.h"
#include "ui/UIExtension.h"
#include "unit/ui/UiWorld.h"

namespace {

using game::UIExtension;

class UIExtensionTest : public ::testing::Test {
protected:
    engine::GameObject& object(const char* name = "o") { return w.world.createObject(name); }
    ui_test::UiWorld w;
};

TEST_F(UIExtensionTest, HidingAddsAGroupThatIsInvisibleAndUnclickable) {
    engine::GameObject& o = object();
    UIExtension::HideCanvasGroup(&o);
    // The same pointer is read again after ShowCanvasGroup, so showing has to reuse this group
    // rather than add a second one.
    const auto* cg = o.getComponent<engine::CanvasGroup>();
    ASSERT_TRUE(cg);
    EXPECT_EQ(cg->alpha, 0);
    EXPECT_FALSE(cg->interactable);
    EXPECT_FALSE(cg->blocksRaycasts);
    EXPECT_FALSE(UIExtension::IsShowCanvasGroup(o));
    // Once a group exists, asking whether it is shown writes no error.
    EXPECT_TRUE(w.capture.errors.empty());

    UIExtension::ShowCanvasGroup(&o, false);  // visible, clicks pass through
    EXPECT_EQ(cg->alpha, 1);
    EXPECT_FALSE(cg->blocksRaycasts);
    EXPECT_FALSE(cg->interactable);
    EXPECT_TRUE(UIExtension::IsShowCanvasGroup(o));

    UIExtension::HideCanvasGroup(nullptr);  // null is allowed and does nothing
    UIExtension::ShowCanvasGroup(nullptr);
}

TEST_F(UIExtensionTest, AskingAboutAnObjectWithoutGroupWritesAnErrorAndAddsNone) {
    engine::GameObject& o = object();
    EXPECT_FALSE(UIExtension::IsShowCanvasGroup(o));
    ASSERT_EQ(w.capture.errors.size(), 1u);
    EXPECT_EQ(w.capture.errors[0], "该对象没有该物体");
    EXPECT_EQ(o.getComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(UIExtensionTest, AddListenGivesEachButtonOneListenerOnce) {
    engine::Button& button = UIExtension::GetButton(object());
    // The count is static and may already include buttons from other tests, so only its growth is
    // checked.
    const size_t before = UIExtension::listenedCount();
    UIExtension::AddListen(button);
    // The repeat must change neither the button's listeners nor the shared count.
    UIExtension::AddListen(button);
    EXPECT_EQ(button.listenerCount(), 1u);
    EXPECT_EQ(UIExtension::listenedCount(), before + 1);
    button.click();  // the shared listener does nothing, and does not throw
}

TEST_F(UIExtensionTest, ColouringPicksTheLabelElseAddsAnImage) {
    engine::GameObject& bare = object();
    UIExtension::SettingColor(bare, {1, 0, 0, 1});
    ASSERT_TRUE(bare.getComponent<engine::Image>());
    EXPECT_EQ(bare.getComponent<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));

    engine::GameObject& labelled = object();
    labelled.addComponent<engine::Text>();
    UIExtension::SettingColor(labelled, {0, 1, 0, 1});
    // Replaces only the alpha: {0, 1, 0, 1} becomes {0, 1, 0, 0.25}.
    UIExtension::SettingColor_A(labelled, 0.25f);
    EXPECT_EQ(labelled.getComponent<engine::Text>()->color, (engine::Color{0, 1, 0, 0.25f}));
    EXPECT_EQ(labelled.getComponent<engine::Image>(), nullptr);
}

TEST_F(UIExtensionTest, TextLookupsSearchOnlyWhereTheySay) {
    engine::GameObject& parent = object();
    engine::GameObject& child = w.world.createObject("child", &parent);
    engine::Text& label = child.addComponent<engine::Text>();
    // A second label separates the lookups: GetText sees only the object itself and finds none,
    // GetChiText returns the first child's label, and GetChisText returns both.
    w.world.createObject("second", &parent).addComponent<engine::Text>();
    EXPECT_EQ(UIExtension::GetText(parent), nullptr);
    EXPECT_EQ(UIExtension::GetChiText(parent), &label);
    EXPECT_EQ(UIExtension::GetChisText(parent).size(), 2u);
}

TEST_F(UIExtensionTest, SetImageSizesTheImageToItsSprite) {
    // The sprite has to be registered before it can be looked up by its path. Its 320 by 180 size
    // is what the object must take on.
    w.world.resources().addSprite("Sprite/ui/panel", {320, 180});
    engine::GameObject& o = object();
    UIExtension::SetTransfromImage(o, w.world.resources().sprite("Sprite/ui/panel"));
    EXPECT_EQ(o.transform().size, (engine::Vec2{320, 180}));
}

TEST_F(UIExtensionTest, ButtonsAndClicksSwitch) {
    engine::GameObject& o = object();
    engine::Button& button = UIExtension::GetButton(o);
    engine::Image& image = UIExtension::GetImage(o);
    // Switched off first, so the check below shows that CheckButton makes the button's image
    // receive the pointer again.
    image.raycastTarget = false;
    UIExtension::CheckButton(button);
    EXPECT_TRUE(image.raycastTarget);
    // BanButton disables the button component itself. BanAllClick works through a canvas group
    // instead and leaves its alpha at 1, so the object stops reacting but stays visible.
    UIExtension::BanButton(o);
    EXPECT_FALSE(button.enabled());
    UIExtension::ActiveButton(o);
    EXPECT_TRUE(button.enabled());
    UIExtension::BanAllClick(o);
    EXPECT_FALSE(o.getComponent<engine::CanvasGroup>()->interactable);
    EXPECT_EQ(o.getComponent<engine::CanvasGroup>()->alpha, 1);
    UIExtension::ActiveAllClick(o);
    EXPECT_TRUE(o.getComponent<engine::CanvasGroup>()->interactable);
}

TEST_F(UIExtensionTest, LayoutRefreshAndSettingLast) {
    engine::GameObject& row = object("row");
    auto& layout = row.addComponent<engine::HorizontalLayoutGroup>();
    engine::GameObject& a = w.world.createObject("a", &row);
    engine::GameObject& b = w.world.createObject("b", &row);
    a.transform().size = b.transform().size = {100, 10};
    layout.layout();
    // Added after the first layout, so the row is out of date until it is refreshed. Three
    // children 100 wide, centred side by side, sit at -100, 0 and 100; with only two, the first
    // would be at -50.
    w.world.createObject("c", &row).transform().size = {100, 10};
    UIExtension::Refresh_HorizontalLayoutGroup(row);
    EXPECT_FLOAT_EQ(a.transform().localPosition.x, -100);
    UIExtension::SettingLast(a);
    // Moving a to the end takes it from index 0 to index 2 of the three children.
    EXPECT_EQ(row.child(2), &a);
}

TEST(SliderExtension, OffsetShowsTheFractionSlidingInFromTheLeft) {
    ui_test::UiWorld w;
    engine::GameObject& bar = w.world.createObject("bar");
    bar.transform().size = {400, 20};
    // The offset is (fraction - 1) times the width: (0.25 - 1) * 400 = -300, so a quarter of the
    // bar shows. A full bar gives 0.
    EXPECT_FLOAT_EQ(game::SliderExtension::UpdateSlider(0.25f, bar), -300);
    EXPECT_FLOAT_EQ(game::SliderExtension::UpdateSlider(1, bar), 0);
}

TEST(EventTriggerExtension, ListenersAddUpAndRemovingDropsThemAll) {
    ui_test::UiWorld w;
    engine::GameObject& o = w.world.createObject("o");
    int downs = 0;
    game::EventTriggerExtension::AddTriggersListener(o, engine::EventTriggerType::PointerDown, [&](auto&) { ++downs; });
    game::EventTriggerExtension::AddTriggersListener(o, engine::EventTriggerType::PointerDown, [&](auto&) { ++downs; });
    engine::PointerEventData e;
    // One event has to reach both listeners, as the second call adds to the first instead of
    // replacing it.
    o.getComponent<engine::EventTrigger>()->onPointerDown(e);
    EXPECT_EQ(downs, 2);
    game::EventTriggerExtension::RemoveTriggerListen(o);
    // A step of zero length lets a deferred removal take place without any time passing, so the
    // lookup comes after it.
    w.world.step(0);
    EXPECT_EQ(o.getComponent<engine::EventTrigger>(), nullptr);
}

}  // namespace
