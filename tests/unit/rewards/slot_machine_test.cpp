// The slot machine: reels that scroll, wrap and stop on the centre line, and the payout from
// the first reel.
#include <cmath>

#include "engine/World.h"
#include "screen/GameUIPanel.h"
#include "rewards/PopMergeSlot.h"
#include "rewards/SlotMove.h"
#include "unit/rewards/RewardsFixture.h"
#include "unit/ui/UiWorld.h"

namespace rewards_test {
namespace {

using game::PopMergeSlot;
using game::SlotMove;

// --- One symbol ----------------------------------------------------------------------------

struct Scroll {
    const char* name;
    // Speed is in units per second, downwards: at 600 one frame moves a symbol 10 units, from 100
    // to 90.
    float from, speed;
    float expected;
};

TEST(SlotMoveTest, ScrollsDownAndJumpsToTheTopWithoutCarryingTheOvershoot) {
    // The bottom is at -635. From -624 a step ends at -634 and stays; from -625 it ends at -635
    // and jumps to 381. The last row would go 1000 units down, yet it lands on the same 381, since
    // the distance past the bottom is dropped.
    for (const Scroll& c : {Scroll{"plain step", 100, 600, 90}, Scroll{"lands just above", -624, 600, -634},
                            Scroll{"lands on the bottom", -625, 600, 381}, Scroll{"passes it", -630, 600, 381},
                            Scroll{"far past it", -630, 60000, 381}}) {
        SCOPED_TRACE(c.name);
        ui_test::UiWorld w;
        engine::GameObject& object = w.world.createObject("img4");
        object.transform().localPosition = {0, c.from, 0};
        SlotMove& symbol = object.addComponent<SlotMove>();
        symbol.speed = c.speed;
        w.world.step(0);         // awake and start
        w.world.step(1.f / 60);  // one frame: speed / 60 units
        EXPECT_FLOAT_EQ(object.transform().localPosition.y, c.expected);
        EXPECT_FLOAT_EQ(symbol.positionY, c.expected);
        EXPECT_EQ(symbol.getMulti(), 4);
    }
}

TEST(SlotMoveTest, TakesItsMultiplierFromItsName) {
    // "img4" and "img5" give their own digit, while "img6" falls back to 3.
    for (auto [name, multi] : {std::pair{"img3", 3}, {"img4", 4}, {"img5", 5}, {"img6", 3}, {"", 3}})
        EXPECT_EQ(SlotMove::multiFromName(name), multi) << name;
}

// --- The pop-up ----------------------------------------------------------------------------

class SlotMachine : public RewardsFixture {
protected:
    PopMergeSlot& openSlot() { return open<PopMergeSlot>("PopMergeSlot"); }
    // Height relative to the centre line: 0 is on it, positive values are above.
    static float y(const engine::Weak<SlotMove>& symbol) { return symbol->transform().localPosition.y; }
};

TEST_F(SlotMachine, TheMainScreenOpensItOnTheFifteenthMergeStep) {
    game::GameUIPanel* screen = game::GameUIPanel::instance();
    ASSERT_TRUE(screen);
    for (int step = 0; step < 15; ++step) {
        screen->updateProgressLoad();
        g.frame();
        // The step counter starts at 0, so 14 is the fifteenth call. The fourteen calls before it
        // must each leave the slot machine closed.
        EXPECT_EQ(find<PopMergeSlot>("PopMergeSlot") != nullptr, step == 14) << "step " << step + 1;
    }
}

TEST_F(SlotMachine, OpensWithTheBaseRewardAndEveryReelSpinning) {
    PopMergeSlot& slot = openSlot();
    EXPECT_GE(slot.reward, 7.f);
    EXPECT_LT(slot.reward, 8.f);
    EXPECT_TRUE(g.logged("PopMerge start"));
    EXPECT_FALSE(shown("PopMergeSlot/GetReward/ImageVideo"));  // the first claim is free
    const float before = y(slot.reels[1].symbols[0]);
    g.run(0.1);
    // The reel scrolls about 1000 units per second, which makes 100 in a tenth of a second. The
    // comparison needs a symbol that does not wrap to the top in that time.
    EXPECT_NEAR(y(slot.reels[1].symbols[0]), before - 100, 1);
    // A reel keeps a multiplier of 1 until it stops, which makes it neutral if the payout comes
    // first.
    for (const PopMergeSlot::Reel& reel : slot.reels) EXPECT_EQ(reel.multis, 1);
}

TEST_F(SlotMachine, AReelStopsOnTheFirstSymbolInsideTheWindowAndAlignsItsNeighbours) {
    PopMergeSlot& slot = openSlot();
    g.run(0.7);
    // StopS2 acts on the reel at index 1 and only asks it to stop. The reel scrolls on until a
    // symbol comes into the window, and readyStop turns false then.
    slot.StopS2();
    PopMergeSlot::Reel& reel = slot.reels[1];
    while (reel.readyStop) g.frame();
    // Starts at a value that is no valid index, so the assertion below catches a reel with no
    // symbol on the centre line.
    size_t centre = reel.symbols.size();
    for (size_t i = 0; i < reel.symbols.size(); ++i)
        if (y(reel.symbols[i]) == 0) centre = i;
    ASSERT_LT(centre, reel.symbols.size());
    const size_t n = reel.symbols.size();
    // The previous symbol in the list sits above and the next one below, counted round the ends:
    // with symbol 0 in the centre, the last symbol is above it.
    EXPECT_EQ(y(reel.symbols[(centre + n - 1) % n]), SlotMove::kSpacing);
    EXPECT_EQ(y(reel.symbols[(centre + 1) % n]), -SlotMove::kSpacing);
    EXPECT_EQ(reel.multis, reel.symbols[centre]->getMulti());
    EXPECT_EQ(slot.reels[0].multis, 1);  // the others spin on
    const float spinning = y(slot.reels[0].symbols[0]);
    g.run(0.5);
    EXPECT_NE(y(slot.reels[0].symbols[0]), spinning);
    EXPECT_EQ(y(reel.symbols[centre]), 0);  // a stopped reel stays stopped
}

TEST_F(SlotMachine, RepairPositionWrapsRoundTheEndsOfTheList) {
    PopMergeSlot& slot = openSlot();
    auto& symbols = slot.reels[0].symbols;
    for (const auto& s : symbols) s->stopSpeed();
    const size_t last = symbols.size() - 1;
    // The last symbol has no successor in the list, so symbol 0 takes the place below it.
    PopMergeSlot::repairPosition(symbols, last);
    EXPECT_EQ(y(symbols[last]), 0);
    EXPECT_EQ(y(symbols[0]), -SlotMove::kSpacing);
    EXPECT_EQ(y(symbols[last - 1]), SlotMove::kSpacing);
    // The opposite end: symbol 0 has no predecessor, so the last symbol goes above it.
    PopMergeSlot::repairPosition(symbols, 0);
    EXPECT_EQ(y(symbols[last]), SlotMove::kSpacing);
    EXPECT_EQ(y(symbols[1]), -SlotMove::kSpacing);
}

TEST_F(SlotMachine, TheFirstClaimIsFreeStopsTheReelsAndPaysTheFirstReelHalfASecondLater) {
    PopMergeSlot& slot = openSlot();
    // events() returns only what came since the previous call, so this also clears the opening
    // event ahead of the payout check.
    EXPECT_EQ(events(), std::vector<std::string>{"fkslt1"});  // shown
    g.run(0.4);
    const float reward = slot.reward;
    tap("PopMergeSlot/GetReward");
    EXPECT_EQ(data().FirstMoneyReward.get(), 1);
    EXPECT_TRUE(adRequests().empty());
    EXPECT_EQ(data().MoneyAmount.get(), 0.f);  // not before half a second
    g.run(0.45);
    ASSERT_TRUE(find<PopMergeSlot>("PopMergeSlot"));
    // Read while the panel still exists; the reel has stopped, so this is the multiplier the
    // payout will use.
    const int first = slot.reels[0].multis;
    EXPECT_NE(first, 1);  // a symbol passes the centre every 0.127 s
    g.run(0.1);
    EXPECT_FALSE(find<PopMergeSlot>("PopMergeSlot"));
    // Only the first reel counts. A base of 7.5 with "img4" in its centre pays 7.5 * 4 = 30.
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), reward * static_cast<float>(first));
    EXPECT_EQ(events(), std::vector<std::string>{"fkslt2"});  // rewarded
}

TEST_F(SlotMachine, AFirstReelStillTurningAtThePayoutPaysTheBaseReward) {
    PopMergeSlot& slot = openSlot();
    // The first reel's symbols stand still away from the centre line, so it never comes to rest.
    for (size_t i = 0; i < slot.reels[0].symbols.size(); ++i) {
        SlotMove& s = *slot.reels[0].symbols[i].get();
        s.stopSpeed();
        // The heights are 60, 187, 314 and so on, all off the centre line. With no speed, no
        // symbol can drift into the stop window.
        s.transform().localPosition.y = 60 + 127.f * static_cast<float>(i);
    }
    const float reward = slot.reward;
    tap("PopMergeSlot/GetReward");
    g.run(0.6);
    EXPECT_FALSE(find<PopMergeSlot>("PopMergeSlot"));
    // The reel's multiplier is still 1, so the payout equals the base.
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), reward);
}

TEST_F(SlotMachine, ThePlainRewardPaysTheBaseAtOnceWithoutTheRewardEvent) {
    PopMergeSlot& slot = openSlot();
    // Discards the opening event, so that the check for no events covers the plain claim alone.
    events();
    const float reward = slot.reward;
    tap("PopMergeSlot/GetOnly");
    g.frame();
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(find<PopMergeSlot>("PopMergeSlot"));
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), reward);
    // The plain button uses up the free first claim just as the main one does.
    EXPECT_EQ(data().FirstMoneyReward.get(), 1);
}

TEST_F(SlotMachine, WhileTheClaimPaysOutItsButtonsAreLockedAndNothingPaysTwice) {
    PopMergeSlot& slot = openSlot();
    const float reward = slot.reward;
    tap("PopMergeSlot/GetReward");
    // The lock is set by the tap itself, before any money is paid, so it covers the whole wait.
    EXPECT_TRUE(slot.claimed());
    // Taps during the half second: refused, so the panel neither closes early nor pays again.
    tap("PopMergeSlot/GetOnly");
    tap("PopMergeSlot/close");
    tap("PopMergeSlot/GetReward");
    EXPECT_TRUE(find<PopMergeSlot>("PopMergeSlot"));
    EXPECT_TRUE(adRequests().empty());
    g.run(0.3);  // with the taps' frames, just short of the payout
    ASSERT_TRUE(find<PopMergeSlot>("PopMergeSlot"));
    const int first = slot.reels[0].multis;
    // The two waits add up to half a second, and the frames run by the taps carry the time past
    // the payout.
    g.run(0.2);
    EXPECT_FALSE(find<PopMergeSlot>("PopMergeSlot"));
    // A second claim getting through would add at least one more base to this amount.
    EXPECT_FLOAT_EQ(data().MoneyAmount.get(), reward * static_cast<float>(first));
}

}  // namespace
}  // namespace rewards_test
