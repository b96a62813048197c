/*
 * Drives a pop-up assembled from the kit's frame, caption button and video icon through the panel
 * manager and simulated pointer input. The fixture registers buildProbe as a template, shows it
 * over the main scene and runs one frame before a test looks at it. Taps go through the input
 * queue rather than straight to a button, so the results depend on raycasting as well as on the
 * listeners.
 */
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameDataSave.h"
#include "ui/PanelManager.h"
#include "support/TestGame.h"

namespace {

/// A pop-up made of the kit's parts only, as a pop-up template would make it.
class PopKitProbe final : public game::PanelBase {
public:
    engine::Weak<engine::Button> claim;
    engine::Weak<engine::Image> video;
    int claims = 0;
};

constexpr engine::Vec2 kFrameSize{800, 900};

// The kit parts come first because the panel keeps references to them. Both listeners capture the
// panel by reference, so the panel has to stay on the root for as long as its buttons can be
// pressed.
void buildProbe(engine::GameObject& root) {
    game::PopupFrame popup = game::addPopupFrame(root, kFrameSize, "Reward");
    game::CaptionButton claim = game::addCaptionButton(root, "btnClaim", {0, -300, 0}, {520, 140}, game::kGreenButton,
                                                       "Claim <color=#FFE36B>x3</color>");
    PopKitProbe& panel = root.addComponent<PopKitProbe>();
    panel.video = &game::addVideoIcon(claim);
    panel.claim = &claim.button;
    claim.button.addListener([&panel] { ++panel.claims; });
    popup.close.addListener([&panel] { panel.Hide(); });
}

class PopupKitTest : public ::testing::Test {
protected:
    // The template must be registered before it is shown by its path. A failed assertion here
    // keeps the test body from running, so the tests may use probe without a null check.
    void SetUp() override {
        g.world().resources().addTemplate("Pops/PopKitProbe", buildProbe);
        g.toMainScene();
        probe = game::PanelManager::Instance().ShowAndBackBase<PopKitProbe>("Pops/PopKitProbe", game::UIType::Normal);
        ASSERT_NE(probe, nullptr);
        g.frame();
    }
    // Press and release go into separate frames, so the press has been handled before the release
    // arrives.
    void tap(engine::Vec2 at) {
        g.world().input().push(engine::PointerAction::Down, at);
        g.frame();
        g.world().input().push(engine::PointerAction::Up, at);
        g.frame();
    }
    engine::Vec2 centreOf(const engine::GameObject& object) const {
        const engine::Vec3 at = object.transform().position();
        return {at.x, at.y};
    }

    test_support::TestGame g;
    PopKitProbe* probe = nullptr;
};

TEST_F(PopupKitTest, TheBackingTakesThePointerSoNothingBehindThePopUpReacts) {
    const engine::Vec2 dealButton{900, 150};  // well outside the frame
    EXPECT_EQ(g.world().input().raycast(dealButton), probe->gameObject().find("Mask"));
    int dealt = 0;
    g.world().find("DealButton")->getComponent<engine::Button>()->addListener([&dealt] { ++dealt; });
    tap(dealButton);
    EXPECT_EQ(dealt, 0) << "the deal button behind the pop-up was pressed";
}

TEST_F(PopupKitTest, ItsButtonsAnswerAndTheCloseButtonHidesThePopUp) {
    engine::GameObject& root = probe->gameObject();
    EXPECT_EQ(root.transform().size, (engine::Vec2{1080, 1920}));
    EXPECT_FALSE(probe->video->gameObject().activeSelf()) << "the video icon waits until a claim needs a video";
    EXPECT_EQ(root.find("Title")->getComponentInChildren<engine::Text>()->text(), "Reward");

    tap(centreOf(probe->claim->gameObject()));
    EXPECT_EQ(probe->claims, 1);

    // Made before the tap, because hiding destroys the panel and leaves the raw probe pointer
    // dangling. After the tap only this weak reference may be tested.
    engine::Weak<PopKitProbe> alive(probe);
    tap(centreOf(*root.find("close")));
    EXPECT_FALSE(alive) << "closing hides, and so destroys, the pop-up";
}

}  // namespace
