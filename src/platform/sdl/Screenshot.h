#pragma once
// A picture of the current frame without a window: the same scene renderer as the window,
// into an offscreen surface of the design size with SDL's software renderer, so pictures are
// identical from run to run and machine to machine.
#include <string>

namespace engine {
class World;
}

namespace platform::sdl {

/// Draws `world` offscreen and writes it as a PNG; false with the reason in `error`.
bool writeScreenshot(engine::World& world, const std::string& pngPath, std::string& error);

}  // namespace platform::sdl
