/*
 * Turns SDL mouse and window events into Down, Move, Up and Cancel actions. pressed_ is the gate:
 * a left press on a point that converts sets it, and without it motion, releases and window events
 * return false. last_ keeps the newest converted point, so a press can still end somewhere
 * sensible when the ending event has no usable position.
 */
#include "platform/sdl/PointerInput.h"

#include "engine/Input.h"

namespace platform::sdl {

bool PointerInput::toDesign(int x, int y, const media::ViewTransform& view, engine::Vec2 windowToOutput,
                            engine::Vec2& design) const {
    // With a factor of 2, window point (100, 50) is looked up as output point (200, 100).
    return view.toDesign({x * windowToOutput.x, y * windowToOutput.y}, design);
}

bool PointerInput::handle(const SDL_Event& event, const media::ViewTransform& view, engine::Vec2 windowToOutput,
                          engine::Input& input) {
    engine::Vec2 point;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT ||
                !toDesign(event.button.x, event.button.y, view, windowToOutput, point))
                return false;
            pressed_ = true;
            last_ = point;
            input.push(engine::PointerAction::Down, point);
            return true;
        case SDL_MOUSEMOTION:
            // Hovering changes nothing in the game; only a held pointer moves things.
            if (!pressed_ || !toDesign(event.motion.x, event.motion.y, view, windowToOutput, point)) return false;
            last_ = point;
            input.push(engine::PointerAction::Move, point);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) return false;
            pressed_ = false;
            // A release that does not convert still sends Up, at the last good point; returning
            // early would leave the press open.
            if (toDesign(event.button.x, event.button.y, view, windowToOutput, point)) last_ = point;
            input.push(engine::PointerAction::Up, last_);
            return true;
        case SDL_WINDOWEVENT:
            if (!pressed_) return false;
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                // Clearing the flag makes a button release that arrives later return false, so no
                // second Up follows.
                pressed_ = false;
                input.push(engine::PointerAction::Up, last_);
                return true;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                pressed_ = false;
                input.push(engine::PointerAction::Cancel, last_);
                return true;
            }
            return false;
        default: return false;
    }
}

}  // namespace platform::sdl
