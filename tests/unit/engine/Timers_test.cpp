// Delayed and repeating calls and routines on game time, bound to their owners.
#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "unit/engine/WorldFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;

class TimersTest : public WorldFixture {
protected:
    engine::Timers& timers() { return world.timers(); }
    // The entry is copied into the returned function, so it outlives the call that made it.
    std::function<void()> noting(std::string entry) {
        return [this, entry] { note(entry); };
    }
    GameObject& owner = world.createObject("Owner");
};

TEST_F(TimersTest, DueCallsRunInDueOrderThenCreationOrder) {
    timers().after(owner, 0.3f, noting("c"));
    timers().after(owner, 0.1f, noting("a1"));
    timers().every(owner, 0.2f, 1, noting("b"));
    timers().after(owner, 0.1f, noting("a2"));
    timers().after(owner, 0.6f, noting("late"));
    // One long frame covers four due times. The calls run by time, and a1 goes before a2 because
    // it was created first. The repeating call would be due again only at 1.2 s.
    frame(0.5f);
    EXPECT_EQ(takeJournal(), (Journal{"a1", "a2", "b", "c"}));
}

TEST_F(TimersTest, ADelayedCallFiresOnTheFrameThatReachesItsTime) {
    int calls = 0;
    timers().after(owner, 0.2f, [&] { ++calls; });
    EXPECT_NEAR(*timers().nextDue(), 0.2, 1e-6);
    frames(11);
    EXPECT_EQ(calls, 0);
    frame();  // 12 frames of 1/60 s make 0.2 s
    EXPECT_EQ(calls, 1);
    frames(30);
    EXPECT_EQ(calls, 1);
    // A call that has run is dropped from the list, so nothing is left pending.
    EXPECT_EQ(timers().pending(), 0u);
}

TEST_F(TimersTest, ACallMadeByACallbackWaitsForTheNextFrame) {
    timers().after(owner, 0, [&] {
        note("first");
        // Even without a delay it waits a frame; otherwise a callback that keeps scheduling itself
        // could hold the frame forever.
        timers().after(owner, 0, noting("second"));
    });
    frame();
    EXPECT_EQ(takeJournal(), (Journal{"first"}));
    frame();
    EXPECT_EQ(takeJournal(), (Journal{"second"}));
}

TEST_F(TimersTest, RepeatingCallsKeepTheirInterval) {
    std::vector<uint64_t> firedAt;
    timers().every(owner, 0.5f, 0.25f, [&] { firedAt.push_back(world.frameCount()); });
    frames(90);  // 1.5 s
    // The first wait is 0.5 s or 30 frames, and each later one 0.25 s or 15 frames.
    EXPECT_EQ(firedAt, (std::vector<uint64_t>{30, 45, 60, 75, 90}));
}

TEST_F(TimersTest, CancelStopsOneCallAndCancelAllStopsAnOwnersCalls) {
    GameObject& other = world.createObject("Other");
    const engine::TimerId single = timers().after(owner, 0.1f, noting("cancelled"));
    timers().every(owner, 0.1f, 0.1f, noting("owner"));
    timers().after(other, 0.1f, noting("other"));
    timers().cancel(single);
    frames(6);
    // Cancelling by id takes out that one call and leaves the owner's repeating one running.
    EXPECT_EQ(takeJournal(), (Journal{"owner", "other"}));

    timers().cancelAll(owner);
    frames(60);
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(TimersTest, ACallbackMayCancelACallDueInTheSameFrame) {
    engine::TimerId later = 0;
    // Captures the id by reference, because it is filled in only on the next line. Both calls are
    // due at once, and creation order lets this one run first.
    timers().after(owner, 0.1f, [&] { timers().cancel(later); });
    later = timers().after(owner, 0.1f, noting("later"));
    frame(0.2f);
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(TimersTest, RoutinesWaitBetweenStepsAndEnd) {
    int step = 0;
    std::vector<uint64_t> ranAt;
    // Each step returns the wait before the next one in seconds, and an empty value ends the
    // routine.
    timers().routine(owner, [&]() -> std::optional<float> {
        ranAt.push_back(world.frameCount());
        switch (step++) {
            case 0: return 0.5f;  // 30 frames
            case 1: return 0.f;   // the next frame
            default: return std::nullopt;
        }
    });
    EXPECT_TRUE(ranAt.empty());  // a routine starts on the next frame
    frames(60);
    // The first step runs in frame 1, the next 30 frames later in 31, and a wait of 0 gives 32.
    EXPECT_EQ(ranAt, (std::vector<uint64_t>{1, 31, 32}));
    EXPECT_EQ(timers().pending(), 0u);
}

TEST_F(TimersTest, ADestroyedOwnerIsNeverCalledBack) {
    GameObject& card = world.createObject("Card");
    auto& component = card.addComponent<engine::CanvasGroup>();
    GameObject& panel = world.createObject("Panel");
    timers().after(card, 0.2f, noting("card"));
    // Bound to a component instead of the object, and dropped just the same when the object goes.
    timers().every(component, 0.1f, 0.1f, noting("component"));
    timers().routine(card, [&]() -> std::optional<float> {
        note("routine");
        return 0.f;
    });
    // A repeating call that destroys its owner runs no more once the owner is gone.
    timers().every(panel, 0, 0.05f, [&] {
        note("panel");
        world.destroy(panel);
    });
    frame();
    EXPECT_EQ(takeJournal(), (Journal{"routine", "panel"}));
    world.destroy(card);
    frame();  // the destroy takes effect at the end of this frame
    // The card is still there while this frame runs, so its routine gets one more step. Its other
    // calls, due after 6 and 12 frames, never come up.
    EXPECT_EQ(takeJournal(), (Journal{"routine"}));
    frames(30);
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_EQ(timers().pending(), 0u);
    // With no calls left there is no next time, so the result is empty rather than zero.
    EXPECT_FALSE(timers().nextDue());
}

}  // namespace
}  // namespace engine_test
