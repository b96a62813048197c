#include "platform/sdl/DesktopWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/media/Artwork.h"
#include "platform/media/PictureRasterizer.h"
#include "platform/media/SceneSignature.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/WindowSurfaceWarmUp.h"

namespace platform::sdl {

namespace {
constexpr float kScreenShare = 0.9f;  // of the usable display the window takes at most

std::string noDisplayMessage(const std::string& reason) {
    return "No display to open the game window on (" + reason +
           "). Run the game without a window instead: cardmerge --headless --script FILE (see --help), "
           "or start it under a display server, e.g. xvfb-run -a cardmerge";
}

bool hasDisplayServer() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

/// Whoever asked SDL for a windowless video driver knows what they are doing; a fallback
/// to one means there was no display.
bool videoDriverChosen() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}

/// The usable area of every display, the main one first.
std::vector<media::ScreenRect> usableDisplays() {
    std::vector<media::ScreenRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

/// A portrait window as large as the main display comfortably takes, centred on it.
media::ScreenRect fitPortrait(const std::vector<media::ScreenRect>& displays) {
    const media::ScreenRect usable = displays.empty() ? media::ScreenRect{0, 0, static_cast<int>(kDesignSize.x / 2),
                                                                          static_cast<int>(kDesignSize.y / 2)}
                                                      : displays.front();
    int height = static_cast<int>(usable.h * kScreenShare);
    int width = height * 9 / 16;
    if (width > usable.w * kScreenShare) {
        width = static_cast<int>(usable.w * kScreenShare);
        height = width * 16 / 9;
    }
    width = std::max(width, media::kMinWindowWidth);
    height = std::max(height, media::kMinWindowHeight);
    return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}
}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title,
                                                   const std::function<SavedPlacement()>& recallPlacement,
                                                   std::string& error) {
    if (!videoDriverChosen() && !hasDisplayServer()) {
        error = noDisplayMessage("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return nullptr;
    }
    // The software renderer by default: it starts in well under a millisecond (a GL context
    // can take a tenth of a second), and draws exactly what screenshots show. A driver named
    // in SDL_RENDER_DRIVER still wins.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = noDisplayMessage(SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<DesktopWindow> window(new DesktopWindow());
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!videoDriverChosen() && (driver == "offscreen" || driver == "dummy")) {
        error = noDisplayMessage("only the " + driver + " video driver is available");
        return nullptr;
    }
    window->fonts_ = FontLibrary::open(error);
    if (!window->fonts_) return nullptr;
    const SavedPlacement recalled = recallPlacement();
    if (!recalled) return nullptr;
    const std::optional<media::WindowPlacement>& saved = *recalled;
    const std::vector<media::ScreenRect> displays = usableDisplays();
    const std::optional<media::ScreenRect> savedRect = saved ? std::optional(saved->rect) : std::nullopt;
    const media::ScreenRect rect = media::placeWindow(savedRect, displays, fitPortrait(displays));
    // High-density screens get a window of full resolution: the scene is drawn at the output's
    // pixel size, so cards and text stay sharp.
    // A window that comes back filling the screen is made so, and never flashes at its own
    // size first; its own place and size wait for F11.
    const Uint32 fullscreen = saved && saved->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window->window_.reset(SDL_CreateWindow(title.c_str(), rect.x, rect.y, rect.w, rect.h,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen));
    window->windowed_ = rect;
    if (window->window_) window->renderer_.reset(SDL_CreateRenderer(window->window_.get(), -1, 0));
    if (!window->renderer_) {
        error = noDisplayMessage(SDL_GetError());
        return nullptr;
    }
    // Only the software renderer draws straight into the window's own surface, which keeps
    // its pixels after they are shown.
    const RenderOutput output{SDL_GetWindowPixelFormat(window->window_.get()),
                              std::string_view(window->rendererName()) == "software"};
    window->scene_ = std::make_unique<SceneRenderer>(window->renderer_.get(), output, *window->fonts_);
    window->scene_->paceFirstShowings(true);
    // So that the first picture costs what any other does.
    if (output.keepsPixels) warmUpWindowSurface(window->window_.get(), window->renderer_.get());
    SDL_StartTextInput();
    return window;
}

DesktopWindow::~DesktopWindow() {
    scene_.reset();  // textures before their renderer, the renderer before its window
    renderer_.reset();
    window_.reset();
    fonts_.reset();
    SDL_Quit();
}

void DesktopWindow::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        scene_->forgetTextures();
        stale_ = true;
    }
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimized_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            minimized_ = false;
            stale_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            stale_ = true;
            followWindowedRect();
            break;
        case SDL_WINDOWEVENT_MOVED: followWindowedRect(); break;
        default: break;
    }
}

bool DesktopWindow::fullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void DesktopWindow::hide() { SDL_HideWindow(window_.get()); }

void DesktopWindow::toggleFullscreen() { setFullscreen(!fullscreen()); }

void DesktopWindow::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    if (!on) {
        // Back at its own place and size, also where no window manager restores them.
        SDL_SetWindowSize(window_.get(), windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_.get(), windowed_.x, windowed_.y);
    }
    stale_ = true;
    placementChanged_ = true;
}

void DesktopWindow::followWindowedRect() {
    // While the window fills the screen, the size to come back to is the one it had before.
    if (fullscreen() || (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) return;
    media::ScreenRect rect;
    SDL_GetWindowPosition(window_.get(), &rect.x, &rect.y);
    SDL_GetWindowSize(window_.get(), &rect.w, &rect.h);
    if (rect == windowed_) return;
    windowed_ = rect;
    placementChanged_ = true;
}

media::WindowPlacement DesktopWindow::placement() const { return {windowed_, fullscreen()}; }

std::optional<media::WindowPlacement> DesktopWindow::takePlacementChange() {
    if (!placementChanged_) return std::nullopt;
    placementChanged_ = false;
    return placement();
}

DesktopWindow::Presentation DesktopWindow::present(engine::World& world) {
    showIconOncePainted();
    if (minimized_) return Presentation::Hidden;
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0 || width <= 0 || height <= 0)
        return Presentation::Hidden;
    const uint64_t scene = media::sceneSignature(world);
    // What waits to be shown is looked at again each frame, however still the scene stands.
    if (scene == shown_ && !stale_ && !scene_->showingsWaiting()) return Presentation::Unchanged;
    if (stale_) scene_->outputLost();
    scene_->draw(world, width, height);
    const auto drawn = std::chrono::steady_clock::now();
    SDL_RenderPresent(renderer_.get());
    presentMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawn).count();
    shown_ = scene;
    stale_ = false;
    return Presentation::Drawn;
}

media::ViewTransform DesktopWindow::view() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return media::ViewTransform(width, height);
}

engine::Vec2 DesktopWindow::windowToOutput() const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
    if (ww <= 0 || wh <= 0) return {1, 1};
    return {static_cast<float>(ow) / ww, static_cast<float>(oh) / wh};
}

void DesktopWindow::showIcon(std::string_view path) {
    const Artwork* artwork = installedArtwork();
    if (!artwork) return;
    Picture picture;
    artwork->paint(path, {kIconSize, kIconSize}, picture);
    // Its letters open a font the first frames do not need (several milliseconds): it is
    // painted on a worker, with fonts of its own, and shown once painted.
    icon_ = std::async(std::launch::async, [picture = std::move(picture)] {
        std::string error;
        const std::unique_ptr<FontLibrary> fonts = FontLibrary::open(error);
        return media::rasterizePicture(picture, {kIconSize, kIconSize}, kIconSize, kIconSize, fonts.get());
    });
}

void DesktopWindow::showIconOncePainted() {
    if (!icon_.valid() || icon_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    media::PixelImage icon = icon_.get();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4,
                                                          SDL_PIXELFORMAT_ABGR8888));
    if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
}

std::string DesktopWindow::lastFrameNote() const {
    char presented[40];
    std::snprintf(presented, sizeof presented, ", presented in %.1f ms", presentMs_);
    return scene_->lastFrameNote() + presented;
}

media::DrawingPreparer& DesktopWindow::preparer() { return *scene_; }

void DesktopWindow::keepPicturesIn(const std::filesystem::path& folder) { scene_->keepPicturesIn(folder); }

const char* DesktopWindow::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "unknown";
}

}  // namespace platform::sdl
