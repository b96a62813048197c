/*
 * Taps stars in the rating pop-up and checks the drawn stars against the count that is sent.
 * Choosing only redraws the stars; the count goes out on submit, as a log line and, on the phone,
 * to the host.
 */
#include "popups/PopFiveStar.h"
#include "unit/popups/PopupDriver.h"

namespace popups_test {
namespace {

class FiveStar : public PopupDriver {
protected:
    // Draws the row as text, one character per star from left to right: a choice of 3 reads
    // \"***..\".
    std::string starSprites() {
        std::string sprites;
        for (int i = 1; i <= game::PopFiveStar::kStars; ++i)
            sprites += spriteAt("PopFiveStar/ClickStar" + std::to_string(i)) == "Sprite/popups/star_full" ? '*' : '.';
        return sprites;
    }
};

TEST_F(FiveStar, TheLastChoiceCountsAndIsSentOnSubmit) {
    start();
    ok("open Pops/PopFiveStar\nwait 0.1\n");
    EXPECT_EQ(starSprites(), ".....");
    ok("click PopFiveStar/ClickStar3\nwait 0.1\n");
    EXPECT_EQ(starSprites(), "***..");
    ok("click PopFiveStar/ClickStar1\nwait 0.1\n");
    EXPECT_EQ(starSprites(), "*....");
    ok("click PopFiveStar/FiveStar\nwait 0.1\n");
    // The tap on star 1 replaced the earlier 3; choices do not add up.
    EXPECT_TRUE(logged("star:1"));
    EXPECT_TRUE(logged("fiveStar"));  // off the host, the host call is only this line
    EXPECT_EQ(openCount("PopFiveStar"), 0);
}

TEST_F(FiveStar, OnThePhoneTheHostTakesTheCount) {
    startOnThePhone();
    ok("open Pops/PopFiveStar\nwait 0.1\nclick PopFiveStar/ClickStar3\nclick PopFiveStar/ClickStar1\n"
       "click PopFiveStar/FiveStar\nwait 0.1\n");
    EXPECT_TRUE(logged("[host] rating of 1 stars taken"));
}

TEST_F(FiveStar, SubmittingWithoutAChoiceSendsZeroAndCloseSendsNothing) {
    start();
    ok("open Pops/PopFiveStar\nwait 0.1\nclick PopFiveStar/FiveStar\nwait 0.1\n");
    EXPECT_TRUE(logged("star:0"));
    // The first half has already logged \"fiveStar\", which would make the check below fail if the
    // lines were kept.
    lines.clear();
    ok("open Pops/PopFiveStar\nwait 0.1\nclick PopFiveStar/ClickStar5\nclick PopFiveStar/close\nwait 0.1\n");
    EXPECT_FALSE(logged("star:5"));
    EXPECT_FALSE(logged("fiveStar"));
    EXPECT_EQ(openCount("PopFiveStar"), 0);
}

TEST_F(FiveStar, AChoiceOutsideOneToFiveIsKeptButChangesNoStar) {
    start();
    ok("open Pops/PopFiveStar\nwait 0.1\nclick PopFiveStar/ClickStar2\n");
    // The handler is called directly to pass 6, a value beyond the five star controls.
    auto* panel = at("PopFiveStar")->getComponent<game::PopFiveStar>();
    panel->ClickStar(6);
    EXPECT_EQ(starSprites(), "**...");
    ok("click PopFiveStar/FiveStar\nwait 0.1\n");
    // The stars still showed 2, yet the 6 is what gets sent.
    EXPECT_TRUE(logged("star:6"));
}

}  // namespace
}  // namespace popups_test
