#pragma once
// The keyboard in the window. The focused input field takes its keys first (FieldKeys.h);
// other keys become the game's named keys (engine/Keys.h). Digits are
// read by their place on the keyboard, so every layout plays the columns with the top row
// (or the keypad); letters by what they print; `?` by the text it types. A held key acts
// once: its repeats are dropped.
#include <SDL.h>

#include <optional>

#include "engine/Keys.h"

namespace platform::sdl {

class KeyboardInput {
public:
    /// The game's key for an SDL event; none for a key the game has no name for, a repeat,
    /// or typing that an input field took.
    std::optional<engine::KeyPress> handle(const SDL_Event& event);

private:
    std::optional<engine::KeyPress> keyDown(const SDL_KeyboardEvent& event);
    bool lastWasRepeat_ = false;  ///< the key behind the text that follows is held
};

}  // namespace platform::sdl
