/*
 * Steps a toast through simulated time and checks its rise-and-hide animation, then its separate
 * move and fade. Each test builds a toast with makeToast, starts the motion and advances the world
 * with run before reading positions, colour and active state.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "ui/ShowMessageToast.h"
#include "unit/ui/UiWorld.h"

namespace {

/// A toast built as the template builds it, with a transparent label.
class ToastTest : public ::testing::Test {
protected:
    game::ShowMessageToast& makeToast(engine::Vec2 at) {
        game::ShowMessageToast* toast = nullptr;
        // The label is in place before the toast component is added, so the component can find it.
        // The pointer is dereferenced right after build, so build has to run the function before
        // it returns.
        w.world.build([&] {
            engine::GameObject& o = w.world.createObject("toast");
            o.transform().setAnchoredPosition(at);
            engine::Text& label = w.world.createObject("label", &o).addComponent<engine::Text>();
            // Alpha starts at 0, so the later check for 1 proves that the toast made the label
            // opaque and kept its other channels.
            label.color = {0.2f, 0.4f, 0.6f, 0};
            toast = &o.addComponent<game::ShowMessageToast>();
        });
        return *toast;
    }
    ui_test::UiWorld w;
};

TEST_F(ToastTest, RisesFiftyUnitsInASecondWithAnOpaqueLabelThenHides) {
    game::ShowMessageToast& toast = makeToast({0, 200});
    ASSERT_TRUE(toast.text);
    EXPECT_EQ(toast.text->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    toast.StartAnimation();
    w.run(0.5);
    EXPECT_TRUE(toast.gameObject().activeSelf());
    EXPECT_GT(toast.transform().localPosition.y, 200);
    EXPECT_EQ(toast.transform().localPosition.y, std::round(toast.transform().localPosition.y));  // snapped
    // Brings the total to 1.05 seconds, just past the one-second rise from 200 to 250.
    w.run(0.55);
    EXPECT_EQ(toast.transform().localPosition, (engine::Vec3{0, 250, 0}));
    EXPECT_FALSE(toast.gameObject().activeSelf());
}

TEST_F(ToastTest, SmoothMoveLandsOnTheTargetAndSmoothFadeWaitsFirst) {
    game::ShowMessageToast& toast = makeToast({0, 0});
    toast.SmoothMove({100, -40}, 0.5f);
    toast.SmoothFade(0, 0.5f);
    // The checks fall at 0.25, 0.75 and 2.25 seconds. The move takes 0.5, so it is under way at
    // the first and done at the second. The fade also takes 0.5 but has to start after 0.75 and be
    // finished by 2.25.
    w.run(0.25);
    const float midway = toast.transform().localPosition.x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    w.run(0.5);
    EXPECT_EQ(toast.transform().anchoredPosition(), (engine::Vec2{100, -40}));
    EXPECT_EQ(toast.text->color.a, 1);  // the fade has not begun yet
    w.run(1.5);
    EXPECT_EQ(toast.text->color.a, 0);
}

}  // namespace
