#pragma once
// Typed text goes to the focused input field; Backspace deletes its last character.
#include <SDL.h>

namespace platform::sdl {

/// True when the event reached a field.
bool deliverKeyboard(const SDL_Event& event);

}  // namespace platform::sdl
