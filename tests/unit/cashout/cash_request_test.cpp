// The cash withdrawal panel: the tier rows and payment bar it opens with, the request rule
// (tier 0 only, once, paid in full from the balance), the account entry with its checks, the
// account change, and the gift pop-up after closing.
#include <string>
#include <vector>

#include "cashout/AccountCheck.h"
#include "cashout/PopMoneyPanel.h"
#include "engine/ui/InputField.h"
#include "unit/cashout/WithdrawalFixture.h"

namespace cashout_test {
namespace {

using game::PopMoneyPanel;

// Tests write the stored data first and open the panel afterwards, so that the page it opens on
// reflects that data. Taps go through the main screen and the panel's own controls, and the
// results are read from both the screen and the saved data.
class CashRequest : public WithdrawalFixture {
protected:
    PopMoneyPanel& open() { return openWith<PopMoneyPanel>("btnMoney"); }
    /// Asks for tier 0 and types `account` into both fields and sends it.
    void request(const std::string& account) {
        // The tap has to come first: the entry fields appear only once the request is taken, which
        // needs a balance covering tier 0. Both fields get the same text, since a mismatch is
        // refused.
        tap("PopMoneyPanel/selectCashOut0");
        type("PopMoneyPanel/Step1/InputField", account);
        type("PopMoneyPanel/Step1/InputField2", account);
        tap("PopMoneyPanel/Step1/Button");
    }
};

TEST_F(CashRequest, OpensWithTheBalanceTheTierRowsAndTheStoredMethodSelected) {
    setLanguage("Portuguese");  // reais, multiple 2
    data().MoneyAmount = 523.4f;
    data().MoneyPayType = 3;
    open();
    EXPECT_EQ(text("PopMoneyPanel/moneyAmount"), "R$523.40");
    // The rows are named from 1 but the tiers count from 0, so CashOut1 shows tier 0: 1000 base
    // units times 2. CashOut2 and CashOut3 stand for 2000 and 5000 base units, which gives the
    // 4000 and 10000 below.
    EXPECT_EQ(text("PopMoneyPanel/CashOut1/Text"), "R$2000");
    EXPECT_EQ(text("PopMoneyPanel/CashOut2/Progress/Text"), "523.40/4000");
    EXPECT_FLOAT_EQ(at("PopMoneyPanel/CashOut3/Progress/fill")->getComponent<engine::Image>()->fillAmount,
                    523.4f / 10000);
    // Method 3 is selected, and button 1 moves beside the shared methods.
    EXPECT_EQ(sprite("PopMoneyPanel/selectPayType3"), "Sprite/cashout/pay_bg_select");
    EXPECT_EQ(sprite("PopMoneyPanel/selectPayType0"), "Sprite/cashout/pay_bg_normal");
    EXPECT_EQ(at("PopMoneyPanel/selectPayType1")->transform().anchoredPosition().x, 400);
    EXPECT_EQ(sprite("PopMoneyPanel/selectPayType0/Image"), "Sprite/cashout/PagBankNormal");
    EXPECT_EQ(sprite("PopMoneyPanel/selectPayType1/Image"), "Sprite/cashout/PixNormal");
    EXPECT_TRUE(g.logged("PopMoney start"));

    // A tap stores the method at once, with no confirmation, and the highlight leaves the previous
    // one. Button 1 also goes back from 400 to 500, because a shared method is no longer selected.
    tap("PopMoneyPanel/selectPayType1");
    EXPECT_EQ(data().MoneyPayType.get(), 1);
    EXPECT_EQ(at("PopMoneyPanel/selectPayType1")->transform().anchoredPosition().x, 500);
    EXPECT_EQ(sprite("PopMoneyPanel/selectPayType1"), "Sprite/cashout/pay_bg_select");
    EXPECT_EQ(sprite("PopMoneyPanel/selectPayType3"), "Sprite/cashout/pay_bg_normal");
}

TEST_F(CashRequest, OnlyTierZeroIsTakenAndOnlyWhenTheBalanceCoversItWhole) {
    struct Case {
        const char* language;
        float balance;
        int storedStep;
        int tier;
        const char* toast;  // null: taken
        float balanceAfter;
    };
    constexpr const char* kPrevious = "Please complete the previous withdrawal first";
    // The price of tier 0 is 1000 times the currency multiple, and a balance of exactly that is
    // enough. With step 2 stored and nothing in the balance, the toast speaks of the previous
    // withdrawal and not of the balance, so the step is judged before the money. Tiers 1 and 2 are
    // refused however large the balance.
    const Case cases[] = {
        {"Portuguese", 2000, 0, 0, nullptr, 0},  // exactly 1000 x 2
        {"Indonesian", 5e6f, 0, 0, nullptr, 0},  // exactly 1000 x 5000
        {"Portuguese", 1999.99f, 0, 0, "Insufficient balance", 1999.99f},
        {"English", 1e6f, 0, 1, kPrevious, 1e6f},
        {"English", 1e6f, 0, 2, kPrevious, 1e6f},
        // A request under way is never paid for again, whatever the balance.
        {"English", 0, 2, 0, kPrevious, 0},
        {"English", 5000, 7, 0, kPrevious, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " tier " + std::to_string(c.tier) + " " + std::to_string(c.balance));
        // Toasts outlive the panel that raised them, so those of the previous case must be gone
        // before this one is judged.
        settle();
        // Reading the events also consumes them; the result is dropped so that only this case's
        // events are left to compare.
        events();
        setLanguage(c.language);
        data().MoneyAmount = c.balance;
        data().CashTiers[0].step = c.storedStep;
        PopMoneyPanel& panel = open();
        // Read after opening, because opening can itself rewrite a stored step, as it does with
        // one out of range.
        const int stepBefore = data().CashTiers[0].step;
        const std::string row = "PopMoneyPanel/selectCashOut" + std::to_string(c.tier);
        // A row the later steps hide cannot be tapped; the request rule refuses it anyway.
        if (shown(row)) tap(row);
        else panel.selectCashOut(c.tier);
        EXPECT_FLOAT_EQ(data().MoneyAmount, c.balanceAfter);
        if (c.toast) {
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
            EXPECT_EQ(data().CashTiers[0].step.get(), stepBefore);
            // A refusal leaves no trace: balance and step are unchanged, no request is noted and
            // no event is reported.
            EXPECT_FALSE(panel.requested());
            EXPECT_EQ(events(), std::vector<std::string>{});
        } else {
            EXPECT_EQ(toasts(), std::vector<std::string>{});
            EXPECT_EQ(data().CashTiers[0].step.get(), 1);
            EXPECT_TRUE(shown("PopMoneyPanel/Step1/InputField"));
            EXPECT_FALSE(shown("PopMoneyPanel/Step1/Close")) << "the first entry cannot be dismissed";
            EXPECT_FALSE(shown("PopMoneyPanel/BottomObject"));
            // A taken request reports exactly one event, and it does so at the payment, before any
            // account has been entered.
            EXPECT_EQ(events(), std::vector<std::string>{g.game().services().settings.cashOutEventToken});
        }
        panel.Hide();
    }
}

TEST_F(CashRequest, TheRequestShowsTheAmountAndTheMethodPaidTo) {
    data().MoneyAmount = 1500;
    data().MoneyPayType = 3;  // a shared method: paid to the language's second wallet
    open();
    // The money leaves the balance on this tap, not when the account is sent: 1500 less 1000
    // leaves the 500 checked below.
    tap("PopMoneyPanel/selectCashOut0");
    EXPECT_EQ(text("PopMoneyPanel/cashOutAmount"), "Cash Out:$1000.00");
    EXPECT_EQ(sprite("PopMoneyPanel/EmailImageBg"), "Sprite/cashout/MasterCardNormal");
    EXPECT_EQ(sprite("PopMoneyPanel/cashOutPayType"), "Sprite/cashout/spCashApp");
    EXPECT_EQ(text("PopMoneyPanel/moneyAmount"), "$500.00");
}

TEST_F(CashRequest, TheAccountIsCheckedThenTakenExactlyAsTyped) {
    struct Case {
        const char* language;
        std::string account, confirmation;
        const char* toast;  // null: taken
    };
    // Quotes, colour markup, a tab and a control character in one account: it must be stored
    // unchanged, and the label shown with rich text off so that the markup appears as typed.
    const std::string sql = "a'); DROP TABLE prefs; --\"<color=#FF0000>x</color>\t\x01";
    const std::string longest(game::AccountCheck::kMaxCharacters, 'w');
    // Refusals come first. The two fields are compared with case, so Player@Mail and player@mail
    // differ. The limit counts characters and is inclusive: 100 are taken, 101 and 105 get the
    // same message. Accounts in other scripts are accepted as they are.
    const Case cases[] = {
        {"Portuguese", "1234567", "1234567", "Informação de entrada não disponível"},
        {"English", "1234567", "1234567", "Input information not available"},
        {"Russian", "Player@Mail", "player@mail", "The entered account is inconsistent"},
        {"English", longest + "w", longest + "w", "The account is too long: at most 100 characters"},
        {"English", longest + "wwwww", longest + "wwwww", "The account is too long: at most 100 characters"},
        {"Thai", "บัญชีของฉัน", "บัญชีของฉัน", nullptr},
        {"Hindi", "मेरा खाता १२३", "मेरा खाता १२३", nullptr},
        {"Russian", "Кириллица1", "Кириллица1", nullptr},
        {"English", sql, sql, nullptr},
        {"English", longest, longest, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        settle();
        setLanguage(c.language);
        // Storing step 1 directly reopens the entry without a payment, so no balance is needed.
        data().CashTiers[0].step = 1;  // the entry of a request made
        // Any value but zero would do: it shows that a successful entry resets the count.
        data().StepVideos = 9;
        PopMoneyPanel& panel = open();
        type("PopMoneyPanel/Step1/InputField", c.account);
        type("PopMoneyPanel/Step1/InputField2", c.confirmation);
        tap("PopMoneyPanel/Step1/Button");
        if (c.toast) {
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
            EXPECT_EQ(data().CashTiers[0].step.get(), 1);
            EXPECT_TRUE(shown("PopMoneyPanel/Step1/InputField")) << "the entry stays for another try";
        } else {
            EXPECT_EQ(toasts(), std::vector<std::string>{});
            EXPECT_EQ(data().CashTiers[0].step.get(), 2);
            EXPECT_EQ(data().CashTiers[0].email.get(), c.account);
            // The clock moves on during the frames of the taps, so a difference of one second is
            // allowed.
            EXPECT_NEAR(data().CashTiers[0].timestamp.get(), now(), 1);
            EXPECT_EQ(data().StepVideos.get(), 0);
            EXPECT_EQ(text("PopMoneyPanel/UserEmail"), "Account:" + c.account);
            EXPECT_FALSE(at("PopMoneyPanel/UserEmail")->getComponent<engine::Text>()->richText);
        }
        panel.Hide();
        g.frame();
    }
}

TEST_F(CashRequest, ChangingTheAccountKeepsTheStepAndItsStart) {
    data().CashTiers[0].step = 3;
    data().IsNature = 1;
    data().CashTiers[0].email = "first@account";
    // The start is compared exactly further down, so the clock is first placed just after a whole
    // second.
    alignClock();
    // A start 100 s in the past and a video count of 4 make a reset visible. A first entry sets
    // the time to now and the count to 0; a change of account must do neither.
    const int32_t start = now() - 100;
    data().CashTiers[0].timestamp = start;
    data().StepVideos = 4;
    open();
    tap("PopMoneyPanel/modifyEmail");
    EXPECT_TRUE(shown("PopMoneyPanel/Step1/Close"));
    EXPECT_FALSE(shown("PopMoneyPanel/Step3"));
    EXPECT_EQ(at("PopMoneyPanel/Step1/InputField")->getComponent<engine::InputField>()->text(), "first@account");
    // The first field already holds the stored account, so filling in only the second is enough
    // for a mismatch.
    type("PopMoneyPanel/Step1/InputField2", "first");
    tap("PopMoneyPanel/Step1/Button");
    EXPECT_EQ(toasts(), std::vector<std::string>{"The entered account is inconsistent"});

    type("PopMoneyPanel/Step1/InputField", "second@account");
    type("PopMoneyPanel/Step1/InputField2", "second@account");
    tap("PopMoneyPanel/Step1/Button");
    EXPECT_EQ(data().CashTiers[0].email.get(), "second@account");
    EXPECT_EQ(data().CashTiers[0].step.get(), 3);
    EXPECT_EQ(data().CashTiers[0].timestamp.get(), start);
    EXPECT_EQ(data().StepVideos.get(), 4);
    EXPECT_TRUE(shown("PopMoneyPanel/Step3"));
    EXPECT_EQ(text("PopMoneyPanel/UserEmail"), "Account:second@account");

    // Closing the entry unsent goes back to the step's page, the account as it was.
    tap("PopMoneyPanel/modifyEmail");
    // Typed but never sent, so the text must not reach the stored account.
    type("PopMoneyPanel/Step1/InputField", "third@account");
    tap("PopMoneyPanel/Step1/Close");
    EXPECT_TRUE(shown("PopMoneyPanel/Step3"));
    EXPECT_EQ(data().CashTiers[0].email.get(), "second@account");
}

TEST_F(CashRequest, OnlyClosingAfterARequestOpensTheGift) {
    // Registers a bare panel when the resources have no such template, so that the gift can be
    // opened and counted in either case.
    if (!g.world().resources().hasTemplate("Pops/PopGiveMoney"))
        g.world().resources().addTemplate("Pops/PopGiveMoney",
                                          [](engine::GameObject& o) { o.addComponent<game::PanelBase>(); });
    // Counts the panels under all roots. The list is filled across the roots, so the total covers
    // the whole world, and the closed withdrawal panel must have left it by the time of each
    // check.
    const auto panels = [this] {
        std::vector<game::PanelBase*> open;
        for (engine::GameObject* root : g.world().roots()) root->getComponentsInChildren(open);
        return open.size();
    };
    open();
    tap("PopMoneyPanel/close");
    // Closing takes effect with the next frame, so the count is taken after it.
    g.frame();
    EXPECT_EQ(panels(), 0u) << "no gift before a request";

    data().MoneyAmount = 1000;
    open();
    request("gift@account");
    tap("PopMoneyPanel/close");
    g.frame();
    EXPECT_EQ(panels(), 1u) << "the gift alone";
}

// The two values are repaired differently. An unknown payment method falls back to method 0, while
// a step goes to the nearest end of 0..7: -3 becomes 0 and 12 becomes 7. The repaired value is
// written back as well as shown.
TEST_F(CashRequest, AStoredPayTypeOrStepOutOfRangeOpensADefinedPageWithALine) {
    data().MoneyPayType = 9;
    data().CashTiers[0].step = -3;
    PopMoneyPanel& panel = open();
    EXPECT_TRUE(g.logged("moneyPayType 9 is no payment method; method 0 is chosen"));
    EXPECT_EQ(data().MoneyPayType.get(), 0);
    EXPECT_EQ(sprite("PopMoneyPanel/selectPayType0"), "Sprite/cashout/pay_bg_select");
    EXPECT_TRUE(g.logged("withdrawal step -3 is out of range 0..7; shown and stored as 0"));
    EXPECT_TRUE(shown("PopMoneyPanel/Step0"));
    EXPECT_EQ(data().CashTiers[0].step.get(), 0);
    panel.Hide();
    g.frame();

    data().CashTiers[0].step = 12;
    data().money1000Remain = 100;
    data().CashTiers[0].email = "late@account";
    open();
    EXPECT_TRUE(g.logged("withdrawal step 12 is out of range 0..7; shown and stored as 7"));
    EXPECT_TRUE(shown("PopMoneyPanel/Step7"));
    EXPECT_EQ(text("PopMoneyPanel/Step7/Account"), "late@account");
}

// The key holds the step of tier 0. Text where a number is expected reads as step 0, so the panel
// opens on the tier rows and not on a request's page.
TEST_F(CashRequest, AStepStoredAsTextReadsAsNoRequest) {
    g.store.setString("cash1000Step", "three");
    open();
    EXPECT_TRUE(shown("PopMoneyPanel/Step0"));
    EXPECT_TRUE(shown("PopMoneyPanel/CashOut1"));
}

// These accessors work on tier 0 alone: its amount is 1000 times 10, two steps forward and one
// back end at 1, and the account of tier 1 stays empty.
TEST_F(CashRequest, TheTierTableAccessors) {
    setLanguage("Russian");  // multiple 10
    PopMoneyPanel& panel = open();
    EXPECT_EQ(panel.getCashOutAmount(), 10000);
    panel.saveMoneyEmail("tier0@account");
    panel.saveMoneyTimestamp(1234);
    panel.enterNextStep();
    panel.enterNextStep();
    panel.enterPreviousStep();
    EXPECT_EQ(data().CashTiers[0].email.get(), "tier0@account");
    EXPECT_EQ(panel.getMoneyEmail(), "tier0@account");
    EXPECT_EQ(panel.getMoneyTimestamp(), 1234);
    EXPECT_EQ(panel.getCashOutStep(), 1);
    EXPECT_EQ(data().CashTiers[1].email.get(), "");
}

}  // namespace
}  // namespace cashout_test
