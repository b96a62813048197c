/*
 * Chooses the window's opening rectangle by intersecting the saved one with each display that has
 * an area. The display with the largest overlap keeps the window if enough of it shows there;
 * otherwise the window is centred on the first usable display. Both ways end in fitInto, while
 * `fitted` is returned unchanged.
 */
#include "platform/media/WindowPlacement.h"

#include <algorithm>
#include <iterator>

namespace platform::media {

namespace {
long overlap(const ScreenRect& a, const ScreenRect& b) {
    const long w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const long h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    // Both sides are tested before multiplying, as two negative gaps would give a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

// Tests each side rather than the area: a strip 10 wide and 1000 high overlaps by 10000 pixels but
// is too narrow to grasp.
bool graspable(const ScreenRect& window, const ScreenRect& display) {
    const int w = std::min(window.x + window.w, display.x + display.w) - std::max(window.x, display.x);
    const int h = std::min(window.y + window.h, display.y + display.h) - std::max(window.y, display.y);
    return w >= kGraspablePixels && h >= kGraspablePixels;
}

/// The window inside the display: no larger, and moved in where it sticks out.
ScreenRect fitInto(ScreenRect window, const ScreenRect& display) {
    // The size is cut first: std::clamp needs its upper bound, the display's far edge less the
    // window's size, not to fall below the lower one.
    window.w = std::min(window.w, display.w);
    window.h = std::min(window.h, display.h);
    window.x = std::clamp(window.x, display.x, display.x + display.w - window.w);
    window.y = std::clamp(window.y, display.y, display.y + display.h - window.h);
    return window;
}

// A window 2000 wide on a display 1920 wide at x = 0 is first put at -40; fitInto then makes it
// 1920 wide at 0.
ScreenRect centredIn(ScreenRect window, const ScreenRect& display) {
    window.x = display.x + (display.w - window.w) / 2;
    window.y = display.y + (display.h - window.h) / 2;
    return fitInto(window, display);
}
}  // namespace

ScreenRect placeWindow(const std::optional<ScreenRect>& saved, const std::vector<ScreenRect>& displays,
                       ScreenRect fitted) {
    std::vector<ScreenRect> usable;
    std::copy_if(displays.begin(), displays.end(), std::back_inserter(usable),
                 [](const ScreenRect& d) { return d.w > 0 && d.h > 0; });
    // A size below the smallest window was never the window's: it is no placement to keep.
    if (!saved || usable.empty() || saved->w < kMinWindowWidth || saved->h < kMinWindowHeight) return fitted;
    // On a tie max_element returns the first, so the earlier display wins.
    const auto most = std::max_element(usable.begin(), usable.end(), [&](const ScreenRect& a, const ScreenRect& b) {
        return overlap(*saved, a) < overlap(*saved, b);
    });
    if (graspable(*saved, *most)) return fitInto(*saved, *most);
    return centredIn(*saved, usable.front());
}

}  // namespace platform::media
