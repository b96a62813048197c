/*
 * Opens each of several pop-ups twice and closes them one by one, expecting the open count to go
 * 2, 1, 0. Each opening must therefore create its own instance, and a close must remove a single
 * one.
 */
#include "unit/popups/PopupDriver.h"

namespace popups_test {
namespace {

using OpenTwice = PopupDriver;

TEST_F(OpenTwice, GivesTwoInstancesAndClosingTheTopOneLeavesTheOther) {
    start();
    for (const char* name : {"PopCheckInPanel", "PopGiveMoney", "PopGiveMoney200", "PopMerge2048Success", "PopFiveStar",
                             "PopSettingPanel"}) {
        SCOPED_TRACE(name);
        const std::string panel = name;
        ok("open Pops/" + panel + "\nopen Pops/" + panel + "\nwait 0.1\n");
        EXPECT_EQ(openCount(panel), 2);
        ok("click " + panel + "/close\nwait 0.1\n");
        EXPECT_EQ(openCount(panel), 1);
        ok("click " + panel + "/close\nwait 0.1\n");
        EXPECT_EQ(openCount(panel), 0);
    }
}

}  // namespace
}  // namespace popups_test
