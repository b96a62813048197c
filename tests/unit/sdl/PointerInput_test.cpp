// Mouse events as the game's pointer: design pixels with y up, presses only, and a press that
// leaves the window or loses focus always ends.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/sdl/PointerInput.h"
#include "support/BareWorld.h"

namespace {

/// Writes down every pointer event it receives.
class Recorder final : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
public:
    // Not owned, and note() writes through it without a check, so it has to be set before the
    // first event arrives; the fixture does so as it adds the component.
    std::vector<std::string>* journal = nullptr;
    void onPointerDown(engine::PointerEventData& e) override { note("down", e); }
    void onPointerUp(engine::PointerEventData& e) override { note("up", e); }
    void onBeginDrag(engine::PointerEventData& e) override { note("begin", e); }
    // Left out of the journal on purpose: the expected lists then hold just the start and end of a
    // drag, however many moves lie between.
    void onDrag(engine::PointerEventData&) override {}
    void onEndDrag(engine::PointerEventData& e) override { note("end", e); }

private:
    // Casting to int cuts the fraction off, so an entry reads like "down 540,300".
    void note(const char* what, const engine::PointerEventData& e) {
        journal->push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                           std::to_string(static_cast<int>(e.position.y)));
    }
};

class PointerInputTest : public ::testing::Test, protected test_support::BareWorld {
protected:
    PointerInputTest() {
        engine::GameObject& target = world.createObject("target");
        target.transform().localPosition = {540, 300, 0};
        target.transform().size = {230, 190};
        target.addComponent<engine::Image>();
        target.addComponent<Recorder>().journal = &journal;
    }
    // The step comes after the event is handled, so the recorder has been called by the time this
    // returns and the journal can be checked at once.
    void feed(const SDL_Event& event) {
        pointer.handle(event, view, {1, 1}, world.input());
        world.step(1.f / 60);
    }
    // x and y are window pixels with y counted down from the top, as SDL reports them, not design
    // points.
    static SDL_Event button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL puts leaving, losing focus and the like under one event type; `what` tells them apart.
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    // 972 / 1080 = 1728 / 1920 = 0.9, so window (486, 1458) is design (540, 1620) from the top, or
    // (540, 300) with y up: the target's centre.
    platform::media::ViewTransform view{972, 1728};  // the window at nine tenths
    platform::sdl::PointerInput pointer;
    std::vector<std::string> journal;
};

TEST_F(PointerInputTest, WindowPixelsBecomeDesignPointsWithYUp) {
    feed(button(SDL_MOUSEBUTTONDOWN, 486, 1458));
    // 1368 / 0.9 = 1520 from the top, so y is 400. The target ends at 300 + 95 = 395, yet it still
    // gets the rest of the drag.
    feed(motion(486, 1368));  // 100 design pixels up
    feed(button(SDL_MOUSEBUTTONUP, 486, 1368));
    // The order matters too: the release is told before the end of the drag.
    EXPECT_EQ(journal, (std::vector<std::string>{"down 540,300", "begin 540,400", "up 540,400", "end 540,400"}));
}

// Calls handle() directly instead of feed(): its result can be checked, and no step runs that
// could empty the queue before the last line looks at it.
TEST_F(PointerInputTest, HoveringAndOtherButtonsChangeNothing) {
    SDL_Event right = button(SDL_MOUSEBUTTONDOWN, 486, 1458);
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(pointer.handle(right, view, {1, 1}, world.input()));
    EXPECT_FALSE(pointer.handle(motion(10, 10), view, {1, 1}, world.input()));
    EXPECT_FALSE(pointer.handle(button(SDL_MOUSEBUTTONUP, 10, 10), view, {1, 1}, world.input()));
    EXPECT_FALSE(world.input().hasQueued());
}

TEST_F(PointerInputTest, ADragThatLeavesTheWindowEndsAtItsLastPoint) {
    feed(button(SDL_MOUSEBUTTONDOWN, 486, 1458));
    feed(motion(486, 1368));
    // The leave event is given no position, so the end has to use the point of the last motion.
    feed(windowEvent(SDL_WINDOWEVENT_LEAVE));
    EXPECT_FALSE(pointer.pressed());
    EXPECT_EQ(journal.back(), "end 540,400");
    feed(button(SDL_MOUSEBUTTONUP, 900, 10));  // the release outside arrives later: ignored
    EXPECT_EQ(journal.back(), "end 540,400");
}

TEST_F(PointerInputTest, LosingFocusCancelsThePress) {
    feed(button(SDL_MOUSEBUTTONDOWN, 486, 1458));
    // Starts a drag, so that cancelling the press has an end to report.
    feed(motion(486, 1368));
    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(world.input().pressed());
    EXPECT_EQ(journal.back(), "end 540,400");
}

}  // namespace
