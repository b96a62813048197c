#pragma once
// Mouse (and touch, which SDL also reports as the mouse) as the game's pointer events, in
// design pixels with y up. A press that leaves the window or loses focus ends at its last
// point, so no drag is ever left hanging.
#include <SDL.h>

#include "engine/Math.h"
#include "platform/media/ViewTransform.h"

namespace engine {
class Input;
}

namespace platform::sdl {

class PointerInput {
public:
    /// Feeds one SDL event; `windowToOutput` converts window coordinates to output pixels
    /// (1 without high pixel density). True when the game's input changed.
    bool handle(const SDL_Event& event, const media::ViewTransform& view, engine::Vec2 windowToOutput,
                engine::Input& input);
    bool pressed() const { return pressed_; }

private:
    bool toDesign(int x, int y, const media::ViewTransform& view, engine::Vec2 windowToOutput,
                  engine::Vec2& design) const;

    bool pressed_ = false;
    engine::Vec2 last_;
};

}  // namespace platform::sdl
