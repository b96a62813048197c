// Tweens and sequences on game time: timing, eases, loops, rotation modes, callbacks and
// targets that go away.
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "unit/engine/WorldFixture.h"

namespace engine_test {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::RotateMode;
using engine::Tween;
using engine::TweenHandle;
using engine::Vec3;

// Drives tweens frame by frame and checks both the values they write and the frame on which their
// callbacks run. The fixture's card is the usual target; a test starts tweens on it, steps the
// world by whole frames, then reads the card or the journal, whose entries carry the frame number.
// Cases that need a fresh frame count build a local world instead. At 1/60 s a frame, the common
// duration of 0.2 s is 12 frames, so a linear move from 0 to 100 stands at 50 after six.
constexpr float kTolerance = 1e-3f;

/// Runs a callback from start() or update(), to make tweens in those phases of a frame.
class Hook final : public engine::Component {
public:
    std::function<void()> onStart, onUpdate;

private:
    void start() override {
        if (onStart) onStart();
    }
    void update(float) override {
        // The callback is taken out of the member before it is called, so it runs once, on the
        // first update after it was set, and not on every frame.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
    bool wantsUpdate() const override { return true; }
};

class TweensTest : public WorldFixture {
protected:
    engine::Tweens& tweens() { return world.tweens(); }
    float x() const { return card.transform().localPosition.x; }
    /// A linear move of the card from x 0 to x 100.
    Tween& slide(float duration = 0.2f) {
        // Returns the tween itself, so a test can go on chaining a delay, loops or a callback
        // before the next frame.
        return tweens().moveLocal(card, {100, 0, 0}, duration).setEase(Ease::Linear);
    }
    std::function<void()> noting(std::string entry) {
        // The frame number is read when the callback runs, not when it is made: noting("done") run
        // in frame 18 writes "done@18".
        return [this, entry] { note(entry + "@" + std::to_string(world.frameCount())); };
    }

    // The base fixture is built before this member, so the world already exists here.
    GameObject& card = world.createObject("Card");
};

// --- Timing -------------------------------------------------------------------------------

enum class MadeIn { BetweenFrames, TimerCallback, Start, Update };

// Runs the same expectations for each phase of a frame in which a tween can be made, so that the
// phase cannot shift its timing.
class TweenTimingTest : public TweensTest, public ::testing::WithParamInterface<MadeIn> {};

TEST_P(TweenTimingTest, CompletesOnTheFrameThatReachesItsDurationAfterTheFrameItWasMade) {
    uint64_t madeAt = 0, completedAt = 0;
    // Records the frame in which the tween is really made; the completion frame is measured from
    // there.
    auto make = [&] {
        madeAt = world.frameCount();
        slide().onComplete([&] { completedAt = world.frameCount(); });
    };
    frames(2);
    // Two frames have run by now. The first case steps to frame 3 and makes the tween after it;
    // the others only register the callback and leave it to frame 3 to run it.
    switch (GetParam()) {
        case MadeIn::BetweenFrames:
            frame();
            make();
            break;
        case MadeIn::TimerCallback: world.timers().after(card, 0, make); break;
        case MadeIn::Start: card.addComponent<Hook>().onStart = make; break;
        case MadeIn::Update: card.addComponent<Hook>().onUpdate = make; break;
    }
    while (world.frameCount() < 3) frame();
    // Confirms the phase under test ran in frame 3; without that the frame counts below would mean
    // nothing.
    ASSERT_EQ(madeAt, 3u);
    EXPECT_EQ(x(), 0) << "a tween starts moving on the frame after the one it was made in";
    frames(10);  // frame 13: 10 of 12 frames
    EXPECT_NEAR(x(), 100.f * 10 / 12, kTolerance);
    frame();
    // Frame 14 is the eleventh after the tween was made, one short of its duration.
    EXPECT_EQ(completedAt, 0u);
    frame();  // 12 frames of 1/60 s after the frame it was made: 0.2 s
    EXPECT_EQ(completedAt, madeAt + 12);
    EXPECT_EQ(x(), 100);
}

INSTANTIATE_TEST_SUITE_P(Phases, TweenTimingTest,
                         ::testing::Values(MadeIn::BetweenFrames, MadeIn::TimerCallback, MadeIn::Start,
                                           MadeIn::Update));

// --- Eases --------------------------------------------------------------------------------

TEST(EaseTest, KeyPoints) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // Values follow from the curves: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutQuad at
    // 0.5 is 1 - 0.5 * 0.5 = 0.75. InBack dips below zero before it rises. OutBounce is sampled at
    // the end of its first arc and once in each of the three later ones.
    const Case cases[] = {
        {Ease::Linear, 0, 0},
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Linear, 1, 1},
        {Ease::InOutQuad, 0, 0},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutQuad, 1, 1},
        {Ease::OutQuad, 0, 0},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 1, 1},
        {Ease::Default, 0.5f, 0.75f},
        {Ease::Default, 1, 1},
        {Ease::InBack, 0, 0},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InBack, 1, 1},
        {Ease::OutBounce, 0, 0},
        {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutBounce, 0.95f, 0.98453125f},
        {Ease::OutBounce, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::evaluate(c.ease, c.t), c.value, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST_F(TweensTest, TheDefaultEaseIsOutQuad) {
    tweens().moveLocal(card, {100, 0, 0}, 0.2f);
    // Half-way in time gives 0.75 of the distance under OutQuad, where a linear move would give
    // 50.
    frames(6);  // made before the first frame: half-way after the sixth
    EXPECT_NEAR(x(), 75, kTolerance);
}

// --- Delay, loops, snapping ---------------------------------------------------------------

TEST_F(TweensTest, DelayHoldsTheStartAndTheTweenStartsFromWhereTheTargetIsThen) {
    // The delay takes 6 frames and the slide 12, so it completes on frame 18.
    slide().setDelay(0.1f).onComplete(noting("done"));
    frames(5);
    EXPECT_EQ(x(), 0);
    card.transform().localPosition.x = 50;  // moved by someone else during the delay
    // Frame 12 is half-way through the slide. Starting from 50, it has covered half of the
    // remaining 50, hence 75; a start value captured when the tween was made would give 50.
    frames(7);
    EXPECT_NEAR(x(), 75, kTolerance);
    frames(5);
    EXPECT_TRUE(journal.empty());
    frame();
    EXPECT_EQ(takeJournal(), (Journal{"done@18"}));
}

TEST_F(TweensTest, Loops) {
    struct Sample {
        int frame;
        float x;
    };
    struct Case {
        LoopType type;
        int loops;
        std::vector<Sample> samples;
        int completesAt;  // 0: never
    };
    // One pass takes 12 frames. A yoyo runs every second pass backwards, so two passes end at 0
    // and three at 100. In the endless yoyo, frame 618 is half-way through pass 52, a backward
    // one, and frame 624 ends it at 0.
    const Case cases[] = {
        {LoopType::Restart, 2, {{6, 50}, {18, 50}, {24, 100}}, 24},
        {LoopType::Yoyo, 2, {{6, 50}, {12, 100}, {18, 50}, {24, 0}}, 24},
        {LoopType::Yoyo, 3, {{30, 50}, {36, 100}}, 36},
        {LoopType::Restart, -1, {{6, 50}, {606, 50}}, 0},
        {LoopType::Yoyo, -1, {{6, 50}, {618, 50}, {624, 0}}, 0},
    };
    for (const Case& c : cases) {
        // A new world per case starts the frame count and the target's position from zero again.
        // The shared clock is not advanced here; the time given to step() is what moves the
        // tweens.
        engine::World local(clock, random, log, audio);
        GameObject& target = local.createObject("Card");
        int completedAt = 0;
        local.tweens()
            .moveLocal(target, {100, 0, 0}, 0.2f)
            .setEase(Ease::Linear)
            .setLoops(c.loops, c.type)
            .onComplete([&] { completedAt = static_cast<int>(local.frameCount()); });
        int frame = 0;
        for (const Sample& s : c.samples) {
            while (frame < s.frame) local.step(kFrame), ++frame;
            EXPECT_NEAR(target.transform().localPosition.x, s.x, 1e-2f)
                << "loops " << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart") << " frame " << frame;
        }
        EXPECT_EQ(completedAt, c.completesAt) << "loops " << c.loops;
    }
}

TEST_F(TweensTest, SnappingKeepsWholePixels) {
    // The last argument turns snapping on. After one frame the unrounded x would be 10 / 12, about
    // 0.83, so the check on every frame catches a missing rounding.
    tweens().moveLocal(card, {10, 7, 3}, 0.2f, true).setEase(Ease::Linear);
    for (int i = 0; i < 12; ++i) {
        frame();
        const Vec3 p = card.transform().localPosition;
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    EXPECT_EQ(card.transform().localPosition, (Vec3{10, 7, 3}));
}

// --- Rotation, scale, fade, fill ----------------------------------------------------------

TEST_F(TweensTest, RotationTakesTheShortWayOrTheFullTurnAsAsked) {
    struct Case {
        RotateMode mode;
        float from, to;
        float atHalf, atEnd;
    };
    // The shortest way from 350 to 10 is +20 degrees, so it passes 360 half-way, yet the end must
    // read 10 and not 370. From 0 to 270 it goes back by 90, through -45, and still ends on the
    // 270 asked for. A full turn takes the plain difference: 90 to 450 passes 270.
    const Case cases[] = {
        {RotateMode::Shortest, 350, 10, 360, 10},  // through 0, and it reads 10 at the end
        {RotateMode::Shortest, 0, 270, -45, 270},    {RotateMode::Shortest, 0, -360, 0, -360},  // already there
        {RotateMode::FullTurn, 0, -360, -180, -360}, {RotateMode::FullTurn, 90, 450, 270, 450},
    };
    for (const Case& c : cases) {
        engine::World local(clock, random, log, audio);
        GameObject& wheel = local.createObject("Wheel");
        wheel.transform().rotationZ = c.from;
        local.tweens().rotateZ(wheel, c.to, 0.5f, c.mode).setEase(Ease::Linear);
        // 15 of the 30 frames that 0.5 s takes.
        for (int i = 0; i < 15; ++i) local.step(kFrame);  // 0.25 s
        EXPECT_NEAR(wheel.transform().rotationZ, c.atHalf, 1e-2f) << c.from << " to " << c.to;
        for (int i = 0; i < 15; ++i) local.step(kFrame);
        EXPECT_EQ(wheel.transform().rotationZ, c.atEnd) << c.from << " to " << c.to;
    }
}

TEST_F(TweensTest, ScaleFadeAndFill) {
    auto& image = card.addComponent<engine::Image>();
    image.fillAmount = 0;
    auto& label = world.createObject("Label", &card).addComponent<engine::Text>();
    // Four tweens run side by side on one object and its child, each writing a different value, so
    // none may stop or overwrite another.
    tweens().scaleTo(card, {2, 3, 1}, 0.2f).setEase(Ease::Linear);
    tweens().fade(image, 0, 0.2f).setEase(Ease::Linear);
    tweens().fade(label, 0.5f, 0.2f).setEase(Ease::Linear);
    tweens().fill(image, 1, 0.2f).setEase(Ease::Linear);
    frames(6);
    // Scale and alpha start at 1. Half-way, x is between 1 and 2 and y between 1 and 3, while the
    // label's alpha has gone half of the way down to 0.5, which is 0.75.
    EXPECT_NEAR(card.transform().localScale.x, 1.5f, kTolerance);
    EXPECT_NEAR(card.transform().localScale.y, 2, kTolerance);
    EXPECT_NEAR(image.color.a, 0.5f, kTolerance);
    EXPECT_NEAR(label.color.a, 0.75f, kTolerance);
    EXPECT_NEAR(image.fillAmount, 0.5f, kTolerance);
    frames(6);
    // End values are compared exactly: the last step must land on the target itself, without a
    // rounding remainder.
    EXPECT_EQ(card.transform().localScale, (Vec3{2, 3, 1}));
    EXPECT_EQ(image.color.a, 0);
    EXPECT_EQ(label.color.a, 0.5f);
    EXPECT_EQ(image.fillAmount, 1);
    EXPECT_EQ(tweens().playing(), 0u);
}

// --- Callbacks and kill -------------------------------------------------------------------

TEST_F(TweensTest, KillStopsWhereItIsWithoutTheCallback) {
    TweenHandle handle = slide().onComplete(noting("done"));
    frames(6);
    EXPECT_TRUE(handle.active());
    // Killed half-way, the card must stay at 50; it neither jumps to the end nor returns to the
    // start.
    handle.kill();
    EXPECT_FALSE(handle.active());
    frames(20);
    EXPECT_NEAR(x(), 50, kTolerance);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(handle.get(), nullptr);
    handle.kill();  // a handle to a finished tween does nothing
}

TEST_F(TweensTest, ACallbackMayStartTheNextTweenOrDestroyItsOwnTarget) {
    GameObject& other = world.createObject("Other");
    slide().onComplete([&] {
        note("first@" + std::to_string(world.frameCount()));
        // Made while frame 12 is completing the first tween, this one begins to move on frame 13
        // and so ends on frame 24.
        tweens().moveLocal(card, {200, 0, 0}, 0.2f).onComplete([&] {
            note("second@" + std::to_string(world.frameCount()));
            world.destroy(card);
            world.destroy(other);
        });
    });
    // Would need 600 frames, so it is still playing when its target is destroyed in frame 24. Its
    // callback must not run, and it must not stay in the count of playing tweens.
    tweens().moveLocal(other, {0, 500, 0}, 10).onComplete(noting("other"));
    frames(40);
    EXPECT_EQ(takeJournal(), (Journal{"first@12", "second@24"}));
    EXPECT_EQ(tweens().playing(), 0u);
}

TEST_F(TweensTest, ATweenWhoseTargetIsDestroyedStopsAndNeverCallsBack) {
    // Covers three ways of being tied to the card: a tween of the object, a tween of one of its
    // components, and a sequence made for it. Each is still unfinished when the card goes after
    // three frames.
    auto& image = card.addComponent<engine::Image>();
    slide().onComplete(noting("move"));
    tweens().fade(image, 0, 0.2f).onComplete(noting("fade"));
    tweens().sequence(card).appendInterval(0.1f).appendCallback(noting("sequence"));
    frames(3);
    world.destroy(card);
    frames(30);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens().playing(), 0u);
}

// --- Sequences ----------------------------------------------------------------------------

TEST_F(TweensTest, AnIntervalThenACallbackFiresWhenTheIntervalIsReached) {
    tweens().sequence(card).appendInterval(1.3f).appendCallback(noting("call"));
    // One frame short of the interval. Adding 1/60 again and again in floats need not give exactly
    // 1.3, yet the callback may come neither a frame early nor a frame late.
    frames(77);
    EXPECT_TRUE(journal.empty());
    frame();  // 78 frames of 1/60 s: 1.3 s
    EXPECT_EQ(takeJournal(), (Journal{"call@78"}));
}

TEST_F(TweensTest, LeftoverTimeOfAStepPassesToTheNext) {
    Tween& sequence = tweens().sequence(card);
    // Appending hands the slide over to the sequence. If it also ran by itself, x would already be
    // 75 after the first 0.15 s.
    sequence.appendInterval(0.1f).append(slide()).appendCallback(noting("after")).onComplete(noting("done"));
    // The interval uses 0.1 s of this frame and the slide gets the other 0.05 s, a quarter of its
    // duration, so x is 25.
    frame(0.15f);
    EXPECT_NEAR(x(), 25, kTolerance);
    frame(0.2f);  // the slide ends 0.05 s into this frame; the callback follows at once
    EXPECT_EQ(x(), 100);
    // The slide had 0.15 s to go and the frame brings 0.2 s, so it ends within frame 2, and both
    // callbacks belong to that frame rather than the next.
    EXPECT_EQ(takeJournal(), (Journal{"after@2", "done@2"}));
}

TEST_F(TweensTest, ASequenceHonoursItsDelayAndLoops) {
    // The delay of 30 frames is served once, before the first pass. Each pass then calls back at
    // its start and waits 15 frames, which gives ticks at 30, 45 and 60 and the end at 75.
    tweens()
        .sequence(card)
        .appendCallback(noting("tick"))
        .appendInterval(0.25f)
        .setDelay(0.5f)
        .setLoops(3)
        .onComplete(noting("done"));
    frames(29);
    EXPECT_TRUE(journal.empty());
    frames(90);
    EXPECT_EQ(takeJournal(), (Journal{"tick@30", "tick@45", "tick@60", "done@75"}));
}

TEST_F(TweensTest, ARestartingSequencePlaysItsTweensAgainFromTheirStart) {
    tweens().sequence(card).append(slide()).setLoops(2).onComplete(noting("done"));
    frames(18);
    // Six frames into the second pass. The slide has to go back to its first start value of 0;
    // taking its start from where the card stood, at 100, would leave it with nothing to move.
    EXPECT_NEAR(x(), 50, 1e-2f);
    frames(6);
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(takeJournal(), (Journal{"done@24"}));
}

TEST_F(TweensTest, ACallbackThatKillsItsSequenceEndsIt) {
    TweenHandle handle;
    // The lambda holds the handle by reference, because it is assigned only once the chain is
    // built, before a frame runs the callback. Neither callback takes time, so both are due in the
    // same frame, and the kill must stop the sequence between them.
    handle = tweens().sequence(card).appendCallback([&] { handle.kill(); }).appendCallback(noting("never"));
    frames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(handle.get(), nullptr);
}

}  // namespace
}  // namespace engine_test
