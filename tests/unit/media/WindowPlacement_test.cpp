// The window comes back where it was, and lands on a display when its own is gone.
#include <gtest/gtest.h>

#include "platform/media/WindowPlacement.h"

namespace {

using platform::media::placeWindow;
using platform::media::ScreenRect;

const ScreenRect kFitted{100, 50, 540, 960};
const ScreenRect kLaptop{0, 0, 1920, 1080};
const ScreenRect kRightMonitor{1920, 0, 2560, 1440};

struct Case {
    const char* name;
    std::optional<ScreenRect> saved;
    std::vector<ScreenRect> displays;
    ScreenRect expected;
};

class PlaceWindow : public ::testing::TestWithParam<Case> {};

TEST_P(PlaceWindow, OnADisplayThatShowsIt) {
    const Case& c = GetParam();
    EXPECT_EQ(placeWindow(c.saved, c.displays, kFitted), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, PlaceWindow,
    ::testing::Values(
        Case{"NothingSaved", std::nullopt, {kLaptop}, kFitted},
        Case{"NoDisplayKnown", ScreenRect{10, 10, 500, 900}, {}, kFitted},
        Case{"WhereItWas", ScreenRect{300, 40, 500, 900}, {kLaptop}, {300, 40, 500, 900}},
        Case{"OnTheSecondDisplay", ScreenRect{2500, 100, 700, 1200}, {kLaptop, kRightMonitor}, {2500, 100, 700, 1200}},
        // The right monitor is unplugged: the window comes to the main display, at its size.
        Case{"ItsDisplayIsGone", ScreenRect{2500, 100, 700, 1000}, {kLaptop}, {610, 40, 700, 1000}},
        Case{"FarOutside", ScreenRect{99999, -99999, 500, 900}, {kLaptop}, {710, 90, 500, 900}},
        // A sliver of it is left on the screen, too little to take hold of.
        Case{"ASliverShows", ScreenRect{1900, 200, 500, 700}, {kLaptop}, {710, 190, 500, 700}},
        // Enough shows to take hold of: it stays on that display, moved in to show whole.
        Case{"PartlyOff", ScreenRect{1700, 900, 500, 900}, {kLaptop}, {1420, 180, 500, 900}},
        // Taller than today's screen: it shrinks to fit.
        Case{"LargerThanTheDisplay", ScreenRect{0, 0, 1200, 1900}, {kLaptop}, {0, 0, 1200, 1080}},
        Case{"ASizeThatWasNeverAWindow", ScreenRect{50, 50, 0, -5}, {kLaptop}, kFitted},
        Case{"ADisplayWithNoArea",
             ScreenRect{300, 40, 500, 900},
             {ScreenRect{0, 0, 0, 0}, kLaptop},
             {300, 40, 500, 900}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
