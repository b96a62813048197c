#include <vector>

#include "board/GuideUser.h"
#include "state/Services.h"
#include "unit/screen/MainScreenFixture.h"

namespace main_screen_test {
namespace {

/// The merge-progress rule, seen through the pop-ups it opens.
class MergeProgress : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        addStandInPanels();
    }
    /// Advances the bar once; the path of the pop-up it opened, or "" for none.
    std::string step() {
        engine::GameObject* normal = object("Canvas/UIRoot/Normal");
        const size_t before = normal->childCount();
        ui().updateProgressLoad();
        if (normal->childCount() == before) return "";
        return normal->child(normal->childCount() - 1)->name();
    }
    std::vector<std::string> adRequests() { return test_support::adRequests(); }
};

TEST_F(MergeProgress, FifteenStepsOpenFlyMoneyEveryThirdAndTheSlotMachineLast) {
    for (int call = 1; call <= 15; ++call) {
        SCOPED_TRACE(call);
        const std::string opened = step();
        if (call == 15) EXPECT_EQ(opened, "PopMergeSlot");
        else if (call % 3 == 0) EXPECT_EQ(opened, "PopFlyMoney");
        else EXPECT_EQ(opened, "");
        if (call == 7) {
            g.run(1.1);
            EXPECT_FLOAT_EQ(fill(ui().progressLoad), 7.f / 15);
            EXPECT_EQ(ui().progressLoadText->text(), "बोनस 7/15");  // the caption, in the host's language
        }
    }
    EXPECT_TRUE(g.logged("弹出转盘"));
    EXPECT_EQ(ui().progressStep(), 0);
    EXPECT_EQ(ui().progressLoadText->text(), "बोनस 0/15");
    g.run(1.1);
    EXPECT_EQ(fill(ui().progressLoad), 0);
    EXPECT_EQ(step(), "");  // a new cycle
    EXPECT_EQ(ui().progressStep(), 1);
}

TEST_F(MergeProgress, TheFirstDueInterstitialOfAnInstallIsSkippedTheNextRunsOneIsRequested) {
    for (int call = 1; call <= 9; ++call) {
        SCOPED_TRACE(call);
        step();
        EXPECT_EQ(data().FirstInterstitial.get(), call < 9 ? 0 : 1);
    }
    EXPECT_TRUE(adRequests().empty());

    restartToMain();  // the run's counts start again; the stored flag stays
    addStandInPanels();
    for (int call = 1; call <= 9; ++call) {
        SCOPED_TRACE(call);
        const std::string opened = step();
        EXPECT_EQ(adRequests().size(), call < 9 ? 0u : 1u);
        if (call == 9) {
            EXPECT_EQ(opened, "PopFlyMoney");  // opened in the same step, not waiting for the ad
        }
    }
    EXPECT_EQ(adRequests(), (std::vector<std::string>{"interstitial:intad"}));
    EXPECT_TRUE(g.logged("inter callback"));
    for (int call = 10; call <= 27; ++call) step();  // fly-money at 12, 18, 21, 24, 27 (slot at 15): one more due at 21
    EXPECT_EQ(adRequests().size(), 2u);
}

TEST_F(MergeProgress, TheSecondGuideHandShowsAtTheThirdStepWhileTheGuideIsAtStepOne) {
    game::GuideUser* guide = ui().guide.get();
    ASSERT_TRUE(guide);
    engine::GameObject& hand2 = guide->hand2->gameObject();
    guide->stopMoveHand2();
    data().guideStep = 1;
    step();
    step();
    EXPECT_FALSE(hand2.activeSelf());
    step();
    EXPECT_TRUE(hand2.activeSelf());

    guide->stopMoveHand2();
    data().guideStep = 2;
    for (int call = 4; call <= 18; ++call) step();  // step 3 of the next cycle, past the guide
    EXPECT_FALSE(hand2.activeSelf());
}

}  // namespace
}  // namespace main_screen_test
