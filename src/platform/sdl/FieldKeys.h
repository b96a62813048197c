#pragma once
// Keys of the focused input field: typed text (through the system's input method, so any
// script), Backspace and Delete, the arrows, Home and End, and paste (Ctrl+V, Shift+Insert).
// A held editing key repeats, as in any text field.
#include <SDL.h>

namespace platform::sdl {

/// True when the event reached a field.
bool deliverToField(const SDL_Event& event);

}  // namespace platform::sdl
