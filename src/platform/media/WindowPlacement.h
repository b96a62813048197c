#pragma once
// Where the window opens: where it was when the game last ran, at that size, on the display
// that shows the most of it; when no display shows enough of it to take hold of (its display
// is gone, the screens are set up anew), on the first display instead. Either way it fits
// inside that display. Plain geometry in the window system's coordinates, tested without one.
#include <optional>
#include <vector>

namespace platform::media {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct WindowPlacement {
    ScreenRect rect;  ///< the window's own place and size, also while it fills the screen
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

/// A window shows enough to be taken hold of when this much of it, each way, is on a display.
inline constexpr int kGraspablePixels = 64;
/// The smallest window the game keeps, the design's aspect at a tenth of its size.
inline constexpr int kMinWindowWidth = 108, kMinWindowHeight = 192;

/// The place to open at: `saved` put right for today's `displays` (their usable areas, the
/// first one the main display), or `fitted` when nothing was saved or no display is known.
ScreenRect placeWindow(const std::optional<ScreenRect>& saved, const std::vector<ScreenRect>& displays,
                       ScreenRect fitted);

}  // namespace platform::media
