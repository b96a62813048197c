#pragma once
// The game's window: portrait, resizable, at the place, size and fullscreen state it last had
// (or sized to fit the main display), drawn by the scene renderer with the design letterboxed
// at any size and pixel density. It owns SDL's video side.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "platform/media/DrawingPreparer.h"
#include "platform/media/PictureRasterizer.h"
#include "platform/media/ViewTransform.h"
#include "platform/media/WindowPlacement.h"
#include "platform/sdl/SdlHandles.h"

namespace engine {
class World;
}

namespace platform::sdl {

class FontLibrary;
class SceneRenderer;

class DesktopWindow {
public:
    /// Where the window was last, if anywhere; none at all to give up opening it.
    using SavedPlacement = std::optional<std::optional<media::WindowPlacement>>;
    /// Opens the window where `recallPlacement` says, put right for today's displays (or fitted
    /// to the main display). It is asked once the video system has started, so what it waits
    /// for is done while the video starts. Null with a message for the player in `error` (no
    /// display: a pointer to --headless; missing fonts: the package to install), or when
    /// `recallPlacement` gave up.
    static std::unique_ptr<DesktopWindow> open(const std::string& title,
                                               const std::function<SavedPlacement()>& recallPlacement,
                                               std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    enum class Presentation {
        Drawn,      ///< a new picture is on screen
        Unchanged,  ///< the scene looks as last drawn: nothing to do
        Hidden,     ///< minimised or without area: nothing drawn
    };
    /// Draws and presents the world when it changed since the last picture, or the window
    /// needs repainting.
    Presentation present(engine::World& world);
    /// Shows the sprite at `path`, as the installed artwork paints it, as the window's icon, a
    /// few frames later: it is painted meanwhile.
    void showIcon(std::string_view path);
    /// Follows minimise, restore, exposure, resizing and lost render targets.
    void handleEvent(const SDL_Event& event);
    /// Takes the window off the screen at once when the game ends: what follows (the last
    /// writes, the sound device waiting out its last buffers) takes a quarter of a second.
    void hide();
    /// Fills the display with the window, or gives it back its own size and place.
    void toggleFullscreen();
    bool fullscreen() const;
    /// The window's own place and size (kept while it fills the screen), and whether it does.
    media::WindowPlacement placement() const;
    /// The placement once it changed since the last call.
    std::optional<media::WindowPlacement> takePlacementChange();

    /// The letterbox of the current output size, for mapping pointer input.
    media::ViewTransform view() const;
    /// Output pixels per window coordinate (above 1 on high-density screens).
    engine::Vec2 windowToOutput() const;
    const char* rendererName() const;
    /// What the last picture presented made and cost, for naming a slow frame.
    std::string lastFrameNote() const;
    /// Prepares ahead, for this window's renderer, what a world will need when first drawn.
    media::DrawingPreparer& preparer();
    /// Pictures are painted once and then read from `folder` (the start-up sky, pop-ups).
    void keepPicturesIn(const std::filesystem::path& folder);

private:
    static constexpr int kIconSize = 64;
    DesktopWindow() = default;
    /// Shows the icon when its painting is done.
    void showIconOncePainted();
    void setFullscreen(bool on);
    /// Keeps the place and size the window has while it does not fill the screen.
    void followWindowedRect();

    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SceneRenderer> scene_;
    bool minimized_ = false;
    bool stale_ = true;           ///< the window needs a picture whatever the scene does
    uint64_t shown_ = 0;          ///< fingerprint of the scene on screen
    media::ScreenRect windowed_;  ///< the place and size out of fullscreen
    bool placementChanged_ = false;
    double presentMs_ = 0;                 ///< of the last picture, after it was drawn
    std::future<media::PixelImage> icon_;  ///< being painted
};

}  // namespace platform::sdl
