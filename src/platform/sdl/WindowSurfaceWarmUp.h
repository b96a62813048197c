#pragma once
// A fresh window surface's first picture costs 15-20 ms more than any later one: its pages are
// touched for the first time, here (a page fault on each) and in the display server, which reads
// them into its screen. Warmed up as the window opens, the first picture costs what any other does.
#include <SDL.h>

namespace platform::sdl {

/// For a renderer that draws into the window's own surface: presents the fresh, still blank
/// (black) surface once, which makes the display server take on its pages, while a worker maps
/// the same pages in here. A clear instead would fault them all in on this thread first.
void warmUpWindowSurface(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace platform::sdl
