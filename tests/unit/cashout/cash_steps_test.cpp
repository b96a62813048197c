// The cash withdrawal's stored steps as the panel shows them: the goals of both variants, the
// advance and the restart of a window, the card goal, the queue and the review countdown.
#include <algorithm>
#include <string>

#include "cashout/PopMoneyPanel.h"
#include "unit/cashout/WithdrawalFixture.h"

namespace cashout_test {
namespace {

using game::PopMoneyPanel;

// Builds the label exactly as the page shows it, including the two spaces before the second tag.
// The caller's window text closes that tag itself, so videos(30, kDay.c_str()) ends in "videos in
// <color=#E3E6FF>24</color> hours."
std::string videos(int left, const char* window) {
    return "You need to watch <color=#E3E6FF>" + std::to_string(left) + "</color> videos in  <color=#E3E6FF>" + window;
}
const std::string kDay = "24</color> hours.";
const std::string kThreeDays = "3</color> days.";

class CashSteps : public WithdrawalFixture {
protected:
    /// A request at `step`, its step begun `elapsed` seconds ago.
    void store(int nature, int step, int64_t elapsed, int stepVideos = 0, int count2048 = 0) {
        // The clock is aligned before now() is read, because the start stored below is derived
        // from it.
        alignClock();
        data().IsNature = nature;
        data().CashTiers[0].step = step;
        // The save holds a start time rather than a duration, so an elapsed of 86399 leaves one
        // second of a day's window. A negative elapsed gives a start in the future, which one test
        // below relies on.
        data().CashTiers[0].timestamp = static_cast<int32_t>(now() - elapsed);
        data().StepVideos = stepVideos;
        data().Count2048 = count2048;
        data().CashTiers[0].email = "player@account";
    }
    PopMoneyPanel& open() { return openWith<PopMoneyPanel>("btnMoney"); }
};

// Each row stores a state, opens the panel once and checks what that single visit did to the step,
// the video count and the start time.
TEST_F(CashSteps, EachVisitAdvancesWhileTheShownStepsGoalIsMet) {
    struct Case {
        int nature, step;
        int64_t elapsed;
        int stepVideos, count2048;
        int stepAfter;
        std::string text;  // page stepAfter's "TextVideo"
        bool restarted;    // the window began again: no videos, started now
    };
    // Limits are tested on both sides. With 49 videos in step 4, 259199 s keeps the count and
    // shows 1 left, while 259200 s (3 × 86400) clears it and shows 50 again. An empty text means
    // the label isn't compared.
    const Case cases[] = {
        // Videos within windows.
        {1, 2, 29, 0, 0, 2, "", false},
        {1, 2, 30, 5, 0, 3, videos(30, kDay.c_str()), true},  // the advance counts no videos
        {1, 3, 100, 29, 0, 3, videos(1, kDay.c_str()), false},
        {1, 3, 100, 30, 0, 4, videos(50, kThreeDays.c_str()), true},
        {1, 3, 86400, 29, 0, 3, videos(30, kDay.c_str()), true},
        {1, 4, 259199, 49, 0, 4, videos(1, kThreeDays.c_str()), false},
        {1, 4, 259200, 49, 0, 4, videos(50, kThreeDays.c_str()), true},
        {1, 4, 10, 50, 0, 5, "", true},
        {1, 5, 431999, 0, 0, 5, "", false},
        {1, 5, 432000, 0, 29, 6, "", true},
        // The card goal holds no time, so it can follow an advance in the same visit.
        {1, 5, 432000, 0, 30, 7, "There are <color=#E3E6FF>", true},
        // Fixed waits.
        {0, 2, 302399, 0, 0, 2, "It will take about 1-3 working days", false},
        {0, 2, 400000, 0, 0, 3, "It will take about 1 working days", true},  // one step only
        {0, 3, 129600, 0, 0, 4, "It will take about 3-7 working days", true},
        {0, 4, 647999, 0, 0, 4, "It will take about 3-7 working days", false},
        {0, 4, 648000, 0, 0, 5, "It will take about 3-7 working days", true},
        {0, 5, 648000, 0, 0, 6, "", true},
        {0, 6, 999999, 0, 29, 6, "", false},
        {0, 6, 0, 0, 30, 7, "There are <color=#E3E6FF>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("IsNature " + std::to_string(c.nature) + " step " + std::to_string(c.step) + " after " +
                     std::to_string(c.elapsed) + " s");
        store(c.nature, c.step, c.elapsed, c.stepVideos, c.count2048);
        // Read before opening, since the visit may overwrite the start with the current time.
        const int32_t before = data().CashTiers[0].timestamp;
        PopMoneyPanel& panel = open();
        EXPECT_EQ(data().CashTiers[0].step.get(), c.stepAfter);
        const std::string page = "PopMoneyPanel/Step" + std::to_string(c.stepAfter);
        EXPECT_TRUE(shown(page));
        const std::string shownText = text(page + "/TextVideo");
        // The step 7 label carries a queue length that this test doesn't set, so the row gives
        // just its beginning. rfind with position 0 matches at the start of the string or not at
        // all.
        if (c.stepAfter == 7) {
            EXPECT_EQ(shownText.rfind(c.text, 0), 0u) << shownText;
        } else if (!c.text.empty()) {
            EXPECT_EQ(shownText, c.text);
        }
        if (c.restarted) {
            // A restart drops videos already counted: the row that enters step 3 with 5 videos
            // must show 30 left, not 25.
            EXPECT_EQ(data().StepVideos.get(), 0);
            // One second of tolerance, as the clock may tick between the visit and this check. A
            // start that was not restarted is compared exactly.
            EXPECT_NEAR(data().CashTiers[0].timestamp.get(), now(), 1);
        } else {
            EXPECT_EQ(data().StepVideos.get(), c.stepVideos);
            EXPECT_EQ(data().CashTiers[0].timestamp.get(), before);
        }
        // The video control shows only where videos count.
        if (c.stepAfter == 3 || c.stepAfter == 4) { EXPECT_EQ(shown(page + "/CashOut"), c.nature == 1); }
        // The rows share one fixture, so the panel is closed and a frame run before the next row
        // opens it again.
        panel.Hide();
        g.frame();
    }
}

TEST_F(CashSteps, OneMoreVideoThroughCashOutMeetsTheFirstGoal) {
    // 29 of the 30 videos are counted and the window is still open, so a single video decides the
    // step.
    store(1, 3, 100, 29);
    open();
    EXPECT_EQ(text("PopMoneyPanel/Step3/TextVideo"), videos(1, kDay.c_str()));
    // The panel isn't reopened after this tap. The move to step 4 and its new label must therefore
    // come from the video itself, within the half second that follows.
    tap("PopMoneyPanel/Step3/CashOut");
    g.run(0.5);
    EXPECT_EQ(data().CashTiers[0].step.get(), 4);
    EXPECT_EQ(text("PopMoneyPanel/Step4/TextVideo"), videos(50, kThreeDays.c_str()));
}

TEST_F(CashSteps, TheReviewCountdownRunsAndStartsAgainWithTheWindow) {
    store(1, 3, 3725);
    open();
    // The label runs one second below the plain difference: 86400 - 3725 = 82675 s would be 22h
    // 57m 55s, and 54s is shown. Two seconds later it reads 52s.
    EXPECT_EQ(text("PopMoneyPanel/Step3/TextTime"), "review completed <color=#FF322A>22h 57m 54s</color>");
    g.run(2);
    EXPECT_EQ(text("PopMoneyPanel/Step3/TextTime"), "review completed <color=#FF322A>22h 57m 52s</color>");

    // A visit after the window: the count and the countdown start again.
    at("PopMoneyPanel")->getComponent<PopMoneyPanel>()->Hide();
    g.frame();
    // With the 3725 s already stored, a further day puts the start well past the 86400 s window,
    // so the next visit restarts it.
    g.clock.shiftWall(86400);
    open();
    EXPECT_EQ(text("PopMoneyPanel/Step3/TextVideo"), videos(30, kDay.c_str()));
    // A fresh window reads 23h 59m 59s and not 24h 00m 00s, by the same one second.
    EXPECT_EQ(text("PopMoneyPanel/Step3/TextTime"), "review completed <color=#FF322A>23h 59m 59s</color>");
}

TEST_F(CashSteps, TheCountdownNeverShowsMoreThanTheWindowOrLessThanNothing) {
    // One second of the window is left, and the label's one second less makes that zero.
    store(1, 3, 86399);
    PopMoneyPanel& panel = open();
    EXPECT_EQ(text("PopMoneyPanel/Step3/TextTime"), "review completed <color=#FF322A>0h 00m 00s</color>");
    // The time left is now negative, but the label must stay at zero. It also shows that an open
    // panel doesn't begin a new window by itself.
    g.run(3);  // the window is over while the panel stays open
    EXPECT_EQ(text("PopMoneyPanel/Step3/TextTime"), "review completed <color=#FF322A>0h 00m 00s</color>");
    // A start 50 s ahead would leave more than a full day, so the label must be held at its
    // maximum of 23h 59m 59s. Countdown() is called directly to refresh the label without another
    // opening.
    data().CashTiers[0].timestamp = now() + 50;
    panel.Countdown();
    EXPECT_EQ(text("PopMoneyPanel/Step3/TextTime"), "review completed <color=#FF322A>23h 59m 59s</color>");
}

// Whole minutes come off the stored length: 61 minutes turn 100 into 39. After 59 s there is no
// whole minute, so neither the length nor the start may change, which lets part minutes add up
// across visits.
TEST_F(CashSteps, TheQueueShrinksByTheWholeMinutesSinceTheVisitThatMovedIt) {
    struct Case {
        const char* language;
        int64_t ago;
        int remainAfter;
        bool stored;
        std::string text;
    };
    const Case cases[] = {
        {"English", 59, 100, false,
         "There are <color=#E3E6FF>100</color> people are waiting in front of you, please be patient and wait"},
        {"Portuguese", 61 * 60, 39, true,
         "Há  <color=#E3E6FF>39</color> pessoas na frente de confirmar, por favor, esperem pelo paciente"},
        {"Hindi", 26 * 3600, -1400, true, "निकासी पूर्ण"},
        {"Russian", 26 * 3600, -1400, true, "вывод завершен"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.ago));
        setLanguage(c.language);
        store(0, 7, c.ago);
        // Set again for each row, because the visit before may have stored a shorter queue.
        data().money1000Remain = 100;
        const int32_t before = data().CashTiers[0].timestamp;
        PopMoneyPanel& panel = open();
        EXPECT_EQ(text("PopMoneyPanel/Step7/TextVideo"), c.text);
        EXPECT_EQ(text("PopMoneyPanel/Step7/Account"), "player@account");
        EXPECT_EQ(data().money1000Remain.get(), c.remainAfter);
        if (c.stored) {
            EXPECT_NEAR(data().CashTiers[0].timestamp.get(), now(), 1);
        } else {
            EXPECT_EQ(data().CashTiers[0].timestamp.get(), before);
        }
        panel.Hide();
        g.frame();
    }
}

TEST_F(CashSteps, AStartAheadOfTheClockStartsTheStepNow) {
    // The negative elapsed puts the start 100000 s ahead of the clock. The visit must keep step 2
    // and pull the start back to now, otherwise the wait would be longer than intended by that
    // much.
    store(0, 2, -100000);  // begun "in the future"
    open();
    EXPECT_EQ(data().CashTiers[0].step.get(), 2);
    EXPECT_NEAR(data().CashTiers[0].timestamp.get(), now(), 1);
    // The log line is found by its opening words alone, so the values after them are free to vary.
    const auto said = std::find_if(g.lines.begin(), g.lines.end(), [](const std::string& line) {
        return line.rfind("withdrawal step start ", 0) == 0;
    });
    EXPECT_NE(said, g.lines.end());
}

TEST_F(CashSteps, MultiDayWaitsPlayThroughTheDriversClock) {
    // Request, entry, then visits days apart, as a player would see them.
    data().MoneyAmount = 1000;
    PopMoneyPanel& first = open();
    tap("PopMoneyPanel/selectCashOut0");
    // The account is entered in both fields before the button is pressed, and page 2 appears
    // without a new visit.
    type("PopMoneyPanel/Step1/InputField", "player@account");
    type("PopMoneyPanel/Step1/InputField2", "player@account");
    tap("PopMoneyPanel/Step1/Button");
    EXPECT_TRUE(shown("PopMoneyPanel/Step2"));
    first.Hide();
    g.frame();
    g.clock.shiftWall(302400);  // 3.5 days
    PopMoneyPanel& second = open();
    EXPECT_TRUE(shown("PopMoneyPanel/Step3"));
    EXPECT_EQ(data().CashTiers[0].step.get(), 3);
    second.Hide();
    g.frame();
    // 129600 s is 36 hours, counted from the second visit, because the advance to step 3 restarted
    // the start time.
    g.clock.shiftWall(129600);
    open();
    EXPECT_TRUE(shown("PopMoneyPanel/Step4"));
}

}  // namespace
}  // namespace cashout_test
