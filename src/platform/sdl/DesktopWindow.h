#pragma once
// The game's window: portrait, resizable, sized to fit the screen, drawn by the scene renderer
// with the design letterboxed at any size and pixel density. It owns SDL's video side.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/ViewTransform.h"

namespace engine { class World; }

namespace platform::sdl {

class FontLibrary;
class SceneRenderer;

class DesktopWindow {
public:
    /// Opens the window; null with a message for the player in `error` (no display: a pointer
    /// to --headless; missing fonts: the package to install).
    static std::unique_ptr<DesktopWindow> open(const std::string& title, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Draws and presents a frame; nothing while the window is minimised or has no area.
    /// True when a frame was presented.
    bool present(engine::World& world);
    /// Follows minimise, restore and lost render targets.
    void handleEvent(const SDL_Event& event);
    bool minimized() const { return minimized_; }

    /// The letterbox of the current output size, for mapping pointer input.
    ViewTransform view() const;
    /// Output pixels per window coordinate (above 1 on high-density screens).
    engine::Vec2 windowToOutput() const;
    const char* rendererName() const;

private:
    DesktopWindow() = default;

    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SceneRenderer> scene_;
    bool minimized_ = false;
};

}  // namespace platform::sdl
