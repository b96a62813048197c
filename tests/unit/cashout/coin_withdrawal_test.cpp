// The card-paid withdrawal panel: the card rule of a request, the payment logos by its own
// language test, its steps (the wait, the streak of qualifying days, the queue) and its tier
// table.
#include <string>
#include <vector>

#include "cashout/PopMoneyPanel2.h"
#include "unit/cashout/WithdrawalFixture.h"

namespace cashout_test {
namespace {

using game::PopMoneyPanel2;

class CoinWithdrawal : public WithdrawalFixture {
protected:
    PopMoneyPanel2& open() { return openWith<PopMoneyPanel2>("btnCoin"); }
    // Puts tier 0 at `step`, begun `elapsed` seconds ago. The card count, streak and queue length
    // are left to the test, which sets those it depends on.
    void store(int step, int64_t elapsed) {
        alignClock();
        data().CoinTiers[0].step = step;
        data().CoinTiers[0].timestamp = static_cast<int32_t>(now() - elapsed);
        data().CoinTiers[0].email = "cards@account";
    }
};

// Tier 0 costs ten cards: 9 are refused and 10 leave 0. Tiers 1 and 2 are refused even with 50
// cards and no request under way, and a refusal must take no cards.
TEST_F(CoinWithdrawal, ARequestCostsTenCardsAndOnlyTierZeroIsTaken) {
    struct Case {
        int cards, tier;
        const char* toast;  // null: taken
        int cardsAfter;
    };
    const Case cases[] = {
        {9, 0, "2048 cards not enough", 9},
        {10, 0, nullptr, 0},
        {50, 1, "Please complete the previous withdrawal first", 50},
        {50, 2, "Please complete the previous withdrawal first", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, tier " + std::to_string(c.tier));
        settle();
        // The result is dropped on purpose: the call clears earlier events, so the comparison for
        // a taken row sees that row's event alone.
        events();
        data().CardAmount = c.cards;
        // A taken row leaves the tier at step 1, which would block the rows after it.
        data().CoinTiers[0].step = 0;
        PopMoneyPanel2& panel = open();
        EXPECT_EQ(text("PopMoneyPanel2/moneyAmount"), std::to_string(c.cards));
        // The count isn't capped at the goal, so 50 cards read "50/30".
        EXPECT_EQ(text("PopMoneyPanel2/CashOut2/Progress/Text"), std::to_string(c.cards) + "/30");
        tap("PopMoneyPanel2/selectCashOut" + std::to_string(c.tier));
        EXPECT_EQ(data().CardAmount.get(), c.cardsAfter);
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(data().CoinTiers[0].step.get(), c.toast ? 0 : 1);
        if (!c.toast) {
            EXPECT_EQ(text("PopMoneyPanel2/moneyAmount"), "0");
            EXPECT_TRUE(shown("PopMoneyPanel2/Step1/InputField"));
            EXPECT_EQ(events(), std::vector<std::string>{g.game().services().settings.coinOutEventToken});
        }
        panel.Hide();
    }
    // A request under way is never paid for again.
    settle();
    data().CardAmount = 40;
    // 40 cards would pay for four requests, so it is the step under way that must cause the
    // refusal.
    store(2, 0);
    PopMoneyPanel2& panel = open();
    panel.selectCashOut(0);
    EXPECT_EQ(data().CardAmount.get(), 40);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Please complete the previous withdrawal first"});
}

// Two choices of logo are kept apart. In Malay the first button carries OVO while the rows, the
// account entry and the later pages show PayPal; in Indonesian these two are swapped.
TEST_F(CoinWithdrawal, TheButtonsFollowTheirOwnLanguageTestAndTheRestShowsMethodZero) {
    struct Case {
        const char* language;
        const char* button0;
        const char* button1;
        const char* methodZero;  // rows, account entry and later pages
    };
    const Case cases[] = {
        {"Indonesian", "PayPal", "CashApp", "OVO"},
        {"Malay", "OVO", "GoPay", "PayPal"},
        {"Portuguese", "PagBank", "Pix", "PagBank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        setLanguage(c.language);
        data().CardAmount = 10;
        data().CoinTiers[0].step = 0;
        // A stored method other than zero, so the checks below prove that these logos don't follow
        // it.
        data().MoneyPayType = 1;
        PopMoneyPanel2& panel = open();
        const std::string folder = "Sprite/cashout/";
        EXPECT_EQ(sprite("PopMoneyPanel2/selectPayType0/Image"), folder + c.button0 + "Normal");
        EXPECT_EQ(sprite("PopMoneyPanel2/selectPayType1/Image"), folder + c.button1 + "Normal");
        EXPECT_EQ(sprite("PopMoneyPanel2/CashOut3/PayTag"), folder + c.methodZero + "Small");
        // The buttons get their sprites although they stay hidden, which is why the sprite checks
        // above still hold.
        EXPECT_FALSE(shown("PopMoneyPanel2/selectPayType0")) << "hidden at every step";
        EXPECT_FALSE(shown("PopMoneyPanel2/payTypeTag"));
        EXPECT_TRUE(at("PopMoneyPanel2/payType2Tag")->activeSelf());
        panel.selectCashOut(0);
        EXPECT_EQ(sprite("PopMoneyPanel2/EmailImageBg"), folder + c.methodZero + "Normal");
        type("PopMoneyPanel2/Step1/InputField", "cards@account");
        type("PopMoneyPanel2/Step1/InputField2", "cards@account");
        tap("PopMoneyPanel2/Step1/Button");
        EXPECT_EQ(sprite("PopMoneyPanel2/PayTypeImage"), folder + c.methodZero + "Small");
        EXPECT_EQ(text("PopMoneyPanel2/UserEmail"), "Account:cards@account");
        panel.Hide();
        g.frame();
    }
}

TEST_F(CoinWithdrawal, AMethodChosenInTheCashPanelPaysToTheSecondWallet) {
    data().CardAmount = 10;
    data().MoneyPayType = 3;
    open();
    tap("PopMoneyPanel2/selectCashOut0");
    EXPECT_EQ(sprite("PopMoneyPanel2/cashOutPayType"), "Sprite/cashout/spCashApp");
    EXPECT_EQ(data().MoneyPayType.get(), 3);
}

// Step 2 ends by time, at 302400 s (3.5 days). Step 3 ends by the streak: after the same 10 s, 6
// days stay at "6/7" and 7 days move on to the queue.
TEST_F(CoinWithdrawal, TheWaitThenSevenQualifyingDaysThenTheQueue) {
    struct Case {
        int step;
        int64_t elapsed;
        int streak;
        int stepAfter;
        std::string text;  // page stepAfter's "TextVideo"
    };
    const Case cases[] = {
        {2, 302399, 0, 2, ""},
        {2, 302400, 3, 3, "3/7"},
        {3, 10, 6, 3, "6/7"},
        {3, 10, 7, 4,
         "There are <color=#86D5B5>100</color> people are waiting in front of you, please be patient and wait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " streak " + std::to_string(c.streak));
        store(c.step, c.elapsed);
        data().ContinuousEntryDays = c.streak;
        data().coin1000Remain = 100;
        PopMoneyPanel2& panel = open();
        EXPECT_EQ(data().CoinTiers[0].step.get(), c.stepAfter);
        const std::string page = "PopMoneyPanel2/Step" + std::to_string(c.stepAfter);
        EXPECT_TRUE(shown(page));
        if (!c.text.empty()) { EXPECT_EQ(text(page + "/TextVideo"), c.text); }
        panel.Hide();
        g.frame();
    }
    // text() answers with this placeholder once the panel is closed, so the account read further
    // down must come from the new opening.
    EXPECT_EQ(text("PopMoneyPanel2/Step4/Account"), "<no label at PopMoneyPanel2/Step4/Account>") << "closed";

    // The queue, an hour later: the lines say what moved, and the stored length follows.
    g.lines.clear();
    // 3600 s are 60 whole minutes, so the queue goes from 100 to 40. The log gives the length
    // before the cut.
    g.clock.shiftWall(3600);
    open();
    EXPECT_TRUE(g.logged("GameDataSave.instance.coin1000Remain:100"));
    EXPECT_TRUE(g.logged("reduce:60"));
    EXPECT_EQ(data().coin1000Remain.get(), 40);
    EXPECT_EQ(text("PopMoneyPanel2/Step4/Account"), "cards@account");
}

TEST_F(CoinWithdrawal, TheTierTableAndTheConversionTiers) {
    PopMoneyPanel2& panel = open();
    EXPECT_EQ(panel.getCoinOutAmount(), 6800);
    panel.saveCoinEmail("tier0@cards");
    panel.saveCoinTimestamp(99);
    // Moves tier 0 from step 0 to step 1, as getCoinOutStep() confirms below.
    panel.enterNextStep();
    EXPECT_EQ(data().CoinTiers[0].email.get(), "tier0@cards");
    EXPECT_EQ(panel.getCoinTimestamp(), 99);
    EXPECT_EQ(panel.getCoinOutStep(), 1);
    // Entry index + 1 belongs to ConvertIndex, so the first entry is for -1. That index yields
    // 500000, the same as index 6, and not the 50000 of index 0.
    const int expected[] = {500000, 50000, 100000, 150000, 200000, 300000, 400000, 500000};
    for (int index = -1; index <= 6; ++index) {
        data().ConvertIndex = index;
        EXPECT_EQ(PopMoneyPanel2::getConvertCoin(), expected[index + 1]) << index;
    }
}

}  // namespace
}  // namespace cashout_test
