/*
 * Starts an ad from a button of a reward pop-up on the phone host, destroys the pop-up while the
 * ad plays and then completes the ad. The late completion must leave coins and check-in count at
 * zero and must not bring the pop-up back.
 */
#include "unit/popups/PopupDriver.h"

namespace popups_test {
namespace {

using LateAds = PopupDriver;

TEST_F(LateAds, AnAdThatEndsAfterItsPopUpIsGonePaysNothingAndCallsNothing) {
    struct Case {
        const char* panel;
        const char* control;
    };
    const Case cases[] = {
        {"PopCheckInPanel", "GetReward"},
        {"PopMerge2048Success", "GetReward"},
        {"PopMerge2048Success", "GetOnly"},
        {"PopGiveMoney", "GetOnly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + "/" + c.control);
        startOnThePhone("pref money_amount 0\npref siginTimes 0\n");
        const std::string panel = c.panel;
        ok("open Pops/" + panel + "\nwait 0.1\nclick " + panel + "/" + c.control + "\nwait 1\n");
        world().destroy(*at(panel));  // gone while its ad plays, as a restart of the scene would
        // The 1.5 seconds after completion give a delayed payout time to show up; checking at once
        // would miss it.
        ok("wait 0.1\nad complete\nwait 1.5\n");
        EXPECT_EQ(data().CoinAmount.get(), 0);
        EXPECT_EQ(data().SiginTimes.get(), 0);
        EXPECT_EQ(openCount(panel), 0);
    }
}

}  // namespace
}  // namespace popups_test
