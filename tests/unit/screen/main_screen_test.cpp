/*
 * Drives the main screen inside a whole running game and reads the result from its labels, bars,
 * child objects and log lines. Much of what the screen does is delayed or animated, so the tests
 * act, run the clock to just before or just past the moment a change is due, and then look. Saved
 * values outlive a restart: several tests write to the store or the save first and restart to see
 * how the screen comes up with them. Handles on the screen's parts are fetched again after a
 * restart, because the old screen is gone.
 */
#include <cmath>
#include <limits>

#include "engine/ui/Button.h"
#include "platform/core/Localization.h"
#include "ui/CoinAndMoneyPoolObject.h"
#include "ui/FlyCoinMoney.h"
#include "ui/ObjectPools.h"
#include "ui/PanelManager.h"
#include "unit/screen/MainScreenFixture.h"

namespace main_screen_test {
namespace {

using MainScreen = MainScreenFixture;

TEST_F(MainScreen, ComesUpWithItsCountersBarsAndTheLogSwitchedOff) {
    EXPECT_EQ(text(ui().MoneyNum), "\u20B90.00");  // the host's fallback language is Hindi
    EXPECT_EQ(text(ui().CoinNum), "0");
    EXPECT_EQ(text(ui().Card2048Num), "0");
    EXPECT_EQ(text(ui().progress2048Text), std::to_string(data().LastMaxCard.get()) + "/2048");
    EXPECT_EQ(fill(ui().progressLoad), 0);
    EXPECT_FALSE(g.log.enabled());
    EXPECT_EQ(g.game().services().localization->currentLanguage(), "Hindi");
    // The fly-in targets are the counters, measured in the fly-in canvas from its centre.
    const engine::Vec3 moneyOnScreen = ui().money->transform().position();
    // 540 and 960 are half of a 1080 by 1920 canvas. A counter at x = 900 on screen would have its
    // target at x = 360.
    EXPECT_FLOAT_EQ(ui().moneyPos.x, moneyOnScreen.x - 540);
    EXPECT_FLOAT_EQ(ui().moneyPos.y, moneyOnScreen.y - 960);
    EXPECT_FLOAT_EQ(ui().coinPos.y, ui().coin->transform().position().y - 960);
}

TEST_F(MainScreen, StartTimeIsSetOnceByTheFirstStart) {
    // Kept as a plain number, so it stays the old value when the restart replaces the save object.
    const int first = data().startTime;
    EXPECT_GE(first, static_cast<int>(test_support::kStartUtc));
    EXPECT_LE(first, g.clock.unixSeconds());
    // Three days on, a start time written again by the second start could not equal the first.
    g.clock.shiftWall(3 * 86400);
    restartToMain();
    EXPECT_EQ(data().startTime.get(), first);
}

TEST_F(MainScreen, ASecondControllerRemovesItselfAndTheFirstStays) {
    game::GameUIPanel* first = &ui();
    engine::GameObject* copy = nullptr;
    g.world().build([&] {
        copy = &g.world().createObject("GameUIPanel copy");
        copy->addComponent<game::GameUIPanel>();
    });
    // The weak handle is taken while the copy still exists. The plain pointer must not be used
    // after the frame in which the copy goes.
    engine::Weak<engine::GameObject> gone(copy);
    g.frame();
    EXPECT_FALSE(gone);
    EXPECT_EQ(game::GameUIPanel::instance(), first);
}

TEST_F(MainScreen, UpdateUIAppliesTheValuesOfItsCallbackTime) {
    g.run(1.5);  // past the refresh of the first showing
    ui().updateUI();
    g.run(0.5);
    ui().updateUI();
    // Set after both calls, 0.5 s into the first one's wait. The refresh still shows these values,
    // so updateUI reads the save when its delay ends and not when it is called.
    data().MoneyAmount = 12.5f;
    data().CardAmount = 3;
    g.run(0.75);
    EXPECT_EQ(text(ui().MoneyNum), "\u20B90.00");  // not yet: 1.25 s after the first call
    g.run(0.1);
    EXPECT_EQ(text(ui().MoneyNum), "\u20B912.50");
    EXPECT_EQ(text(ui().CoinNum), "3");
    // Changed after the first refresh and before the second, which falls due about 0.5 s later, at
    // roughly 1.8 s on the same clock.
    data().MoneyAmount = 20.f;
    g.run(0.5);  // the second call's refresh reads the newer value
    EXPECT_EQ(text(ui().MoneyNum), "\u20B920.00");
    EXPECT_EQ(text(ui().Card2048Num), "0");  // never touched by updateUI
}

TEST_F(MainScreen, The2048BarShowsTheHighestCard) {
    struct Case {
        int max;
        float fill;
    };
    // The fill is the power of two divided by 11, because 2048 is 2^11: 64 is 2^6 and gives 6/11.
    // A number that is no power of two, zero or a negative one leaves the bar empty, while the
    // label still shows it as given.
    const Case cases[] = {{2, 1.f / 11}, {64, 6.f / 11}, {1024, 10.f / 11}, {2048, 1}, {3, 0}, {0, 0}, {-8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        ui().updateCard2048Progress(c.max);
        // The bar moves to its new fill over time, so it is read after the movement has ended.
        g.run(1.1);
        EXPECT_FLOAT_EQ(fill(ui().progress2048), c.fill);
        EXPECT_EQ(text(ui().progress2048Text), std::to_string(c.max) + "/2048");
    }
    data().Count2048 = 7;
    // Starts the bar towards 3/11 and lets the next call overtake it at once. The full bar must
    // win, with no leftover movement pulling it back.
    ui().updateCard2048Progress(8);
    ui().updateCard2048();
    g.run(1.1);
    EXPECT_EQ(fill(ui().progress2048), 1);
    EXPECT_EQ(text(ui().progress2048Text), "2048/2048");
    EXPECT_EQ(text(ui().Card2048Num), "7");
    ui().reset2048Progress();
    g.run(1.1);
    EXPECT_EQ(fill(ui().progress2048), 0);
    EXPECT_EQ(text(ui().progress2048Text), "0/2048");
}

TEST_F(MainScreen, ButtonsOpenTheirPanelsOrAMissingTemplateIsOnlyAnErrorLine) {
    struct Case {
        engine::Weak<engine::Button> button;
        const char* line;
        const char* path;
    };
    // The check-in button has no log line to expect, so its entry is null and the check for it is
    // skipped.
    const Case cases[] = {
        {ui().btnMoney, "click paypal", "Pops/PopMoneyPanel"},
        {ui().btnCoin, "click coin", "Pops/PopMoneyPanel2"},
        {ui().settingBtn, "click settting", "Pops/PopSettingPanel"},
        {ui().btnCheckIn, nullptr, "Pops/PopCheckInPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        g.lines.clear();
        ASSERT_TRUE(c.button);
        // Pressed where it is drawn: nothing covers it.
        engine::Vec2 centre, extent;
        c.button->transform().screenRect(centre, extent);
        g.world().input().push(engine::PointerAction::Down, centre);
        // Press and release are queued together, and the one frame that follows handles both as a
        // click.
        g.world().input().push(engine::PointerAction::Up, centre);
        g.frame();
        if (c.line) { EXPECT_TRUE(g.logged(c.line)); }
        const std::string panelName = std::string(c.path).substr(5);  // after "Pops/"
        // Both outcomes are accepted: with a template the panel must sit on the normal layer,
        // without one a single error line names the path.
        if (engine::GameObject* opened = g.world().find(panelName)) {
            EXPECT_EQ(opened->parent(), object("Canvas/UIRoot/Normal"));
            // Removed before the next round, since an open panel could cover the next button and
            // swallow its press. The frame lets the removal take effect before the layer is
            // counted.
            g.world().destroy(*opened);
            g.frame();
        } else {
            EXPECT_TRUE(g.logged(std::string("no template at resource path \"") + c.path + "\""));
        }
        EXPECT_EQ(normalPanels(), 0u);
    }
    g.lines.clear();
    // Clicked through the object and not by screen position; the button has nothing to report or
    // open.
    ui().btnIphone->click();
    EXPECT_TRUE(g.lines.empty());
}

TEST_F(MainScreen, ButtonPanelsOpenOnTheNormalLayerAboveTheScreen) {
    g.world().resources().addTemplate("Pops/PopSettingPanel", [](engine::GameObject& o) {
        o.addComponent<game::PanelBase>();
        o.transform().size = {600, 400};
    });
    // Two clicks give two panels: the button does not look for one that is already open.
    ui().settingBtn->click();
    ui().settingBtn->click();
    ASSERT_EQ(normalPanels(), 2u);
    engine::GameObject* canvas = object("Canvas");
    // Siblings are drawn in order, so a higher index lies on top. The pop-up root has to come
    // after the screen and its frame, or panels would open behind them.
    EXPECT_GT(object("Canvas/UIRoot")->siblingIndex(), object("Canvas/GameUIPanel")->siblingIndex());
    EXPECT_GT(object("Canvas/UIRoot")->siblingIndex(), object("Canvas/frameBg")->siblingIndex());
    EXPECT_EQ(canvas->child(canvas->childCount() - 1), object("Canvas/canvas"));  // toasts on top
}

TEST_F(MainScreen, ToastsRiseDisappearAndGoTwoAndAHalfSecondsAfterEachWasMade) {
    engine::GameObject* parent = object("Canvas/canvas");
    ui().ShowMessage("first");
    g.run(0.5);
    ui().ShowMessage("second");
    ASSERT_EQ(parent->childCount(), 2u);
    engine::GameObject* first = parent->child(0);
    EXPECT_EQ(first->getComponentInChildren<engine::Text>()->text(), "first");
    EXPECT_EQ(first->getComponentInChildren<engine::Text>()->color.a, 1);
    // 1.1 s after the first toast was made it has finished rising and is switched off, but it
    // remains a child until its removal at 2.5 s.
    g.run(0.6);
    EXPECT_EQ(first->transform().localPosition, (engine::Vec3{0, 250, 0}));
    EXPECT_FALSE(first->activeSelf());
    // Now at 2.55 s: the first toast is gone, while the second, made at 0.5 s, is 2.05 s old and
    // stays until 3 s.
    g.run(1.45);
    ASSERT_EQ(parent->childCount(), 1u);  // the first went at 2.5 s
    EXPECT_EQ(parent->child(0)->getComponentInChildren<engine::Text>()->text(), "second");
    g.run(0.5);
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(MainScreen, FlyInsTakeItemsFromThePoolsEveryTenthOfASecond) {
    engine::GameObject* animCanvas = object("Canvas/animCanvas");
    // Pooled items stay in the canvas when they are idle, so counting children is not enough; the
    // active ones with a FlyCoinMoney are those in flight.
    auto activeItems = [&] {
        size_t n = 0;
        for (size_t i = 0; i < animCanvas->childCount(); ++i)
            n += animCanvas->child(i)->activeSelf() && animCanvas->child(i)->getComponent<game::FlyCoinMoney>();
        return n;
    };
    // Drops the sounds played so far, so that the one found below belongs to this fly-in.
    g.audio.takePlayed();
    ui().ShowMoneyAnim();
    const auto played = g.audio.takePlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), "fly_money"), played.end());
    // Just past the first tenth of a second, one item is out. At 1.02 s all ten are, and none has
    // landed yet.
    g.run(0.12);
    EXPECT_EQ(activeItems(), 1u);
    g.run(0.9);
    EXPECT_EQ(activeItems(), 10u);
    ui().ShowCoinAnim();
    ui().ShowCardAnim();
    g.run(0.6);
    // The ten money items are still flying, so the coin and card calls together have added six.
    EXPECT_EQ(activeItems(), 16u);
    for (size_t i = 0; i < animCanvas->childCount(); ++i) {
        engine::GameObject* item = animCanvas->child(i);
        if (!item->getComponent<game::FlyCoinMoney>()) continue;
        const engine::Vec3 from = item->getComponent<game::FlyCoinMoney>()->startPosition();
        EXPECT_EQ(from, (engine::Vec3{0, 0, 0}));  // the middle of the screen
    }
    g.run(2.5);
    EXPECT_EQ(activeItems(), 0u);
    // Everything taken has gone back to its pool. An item created on demand would raise the idle
    // count above the warm-up number.
    EXPECT_EQ(ui().gamePools->MoneyPool->idleCount(), 20u);  // nothing made beyond the warm-up
    EXPECT_EQ(ui().gamePools->CoinPool->idleCount(), 10u);
}

TEST_F(MainScreen, TheRunsPanelManagerIsFreshAfterARestart) {
    restartToMain();
    game::PanelManager& manager = game::PanelManager::Instance();
    // The layer must be the object of the new canvas; a manager carried over from the old run
    // would still point at the destroyed one.
    EXPECT_EQ(manager.layerRoot(game::UIType::Normal), object("Canvas/UIRoot/Normal"));
    EXPECT_TRUE(manager.allUIs().empty());
}

TEST_F(MainScreen, AnUnknownOrEmptyLanguageTakesTheDefaultCurrency) {
    for (const char* language : {"Klingon", ""}) {
        SCOPED_TRACE(language);
        g.options.language = language;
        restartToMain();
        // The language is kept as it was given, even when it is unknown. The dollar sign comes
        // from the currency lookup alone.
        EXPECT_EQ(g.game().services().localization->currentLanguage(), language);
        EXPECT_EQ(text(ui().MoneyNum), "$0.00");
    }
}

TEST_F(MainScreen, OddStoredBalancesStillShow) {
    g.options.language = "English";
    // 3.0e38 is close to the largest float, so its text is far longer than a usual balance and
    // must still fit.
    const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), -3.5f, 3.0e38f};
    for (float amount : odd) {
        SCOPED_TRACE(amount);
        g.store.setFloat("paypal_amount", amount);
        restartToMain();
        const std::string shown = text(ui().MoneyNum);
        // rfind with position 0 looks at the start of the text and nowhere else, so a result of 0
        // means the text begins with the currency sign, even for -3.5.
        EXPECT_EQ(shown.rfind("$", 0), 0u) << shown;
        EXPECT_GT(shown.size(), 1u);
    }
    g.store.setFloat("paypal_amount", std::numeric_limits<float>::quiet_NaN());
    restartToMain();
    EXPECT_EQ(text(ui().MoneyNum), "$0.00");
}

TEST_F(MainScreen, AStoredValueOfTheWrongTypeReadsAsTheDefault) {
    g.store.setString("paypal_amount", "lots");
    // Text that looks like a number is not parsed, and the 4.5 below is not cut down to 4: both
    // counters read as 0.
    g.store.setString("card_amount", "12");
    g.store.setFloat("count2048", 4.5f);
    g.store.setString("startTime", "yesterday");
    restartToMain();
    EXPECT_EQ(text(ui().MoneyNum), "\u20B90.00");
    EXPECT_EQ(text(ui().CoinNum), "0");
    EXPECT_EQ(text(ui().Card2048Num), "0");
}

TEST_F(MainScreen, TheAttributionStartIsDueFifteenSecondsAfterCreation) {
    g.lines.clear();
    restartToMain();  // created about half a second ago
    EXPECT_FALSE(g.logged("count:0"));
    // About 14.5 s after creation, so the start is not yet due; the next second carries it past
    // 15.
    g.run(14.0);
    EXPECT_FALSE(g.logged("count:0"));
    g.run(1.0);
    EXPECT_TRUE(g.logged("count:0"));

    data().HasInitDavuda = 1;  // started before: at once at the next creation
    // Cleared so that the line from the timer above cannot pass for the one expected at creation.
    g.lines.clear();
    restartToMain();
    EXPECT_TRUE(g.logged("count:0"));
}

}  // namespace
}  // namespace main_screen_test
