/*
 * Checks LanguageUtil's money formatting, currency data and reward amounts against tables of
 * expected results, without running a game. The fixture puts its own localization, random
 * generator, log and store into a Services object and keeps that in scope while the static
 * functions are called. Tests steer the results by switching the language and by writing balances
 * and tiers into the shared data. Rewards are random, so a copy of the generator is drawn from
 * before each call to predict the value the call will use.
 */
#include "cashout/LanguageUtil.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Localization.h"
#include "state/Services.h"
#include "support/GameStateFixture.h"

namespace {

using game::LanguageUtil;

class LanguageUtilTest : public ::testing::Test, protected test_support::GameStateFixture {
protected:
    LanguageUtilTest() {
        services.localization = &localization;
        services.random = &random;
        services.log = &logs.log;
        services.store = &store;
    }
    // Takes any string, which lets the tables try an empty name and a lower-case one; both get the
    // dollar format.
    void speak(const std::string& language) { localization.setCurrentLanguage(language); }

    platform::Localization localization;
    game::Services services;
    // Declared after services, so it is destroyed first and the scope ends while the object it was
    // built on still exists.
    game::Services::Scope scope{services};
};

struct Amount {
    const char* language;
    float amount;
    int ft;
    const char* text;
};

TEST_F(LanguageUtilTest, AmountsSymbolsAndMultiplesFollowTheLanguage) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Rupiah use two roundings. Up to and including 10000 the fraction is cut off, so 9999.9 gives
    // 9999 and -5.7 gives -5. Above it the amount is divided by 1000 and rounded, so 10500 becomes
    // 10.5 and then 11k. For the other currencies the decimals asked for are held between 0 and 9:
    // -5 acts as 0 and 1000 as 9. Infinity is shown as the largest float, and NaN as zero.
    const Amount amounts[] = {
        {"Portuguese", 12.5f, 2, "R$12.50"},
        {"Russian", 100.f, 0, "100\u20BD"},
        {"Thai", 7.345f, 3, "\u0E3F7.345"},
        {"Hindi", 1000.f, 1, "\u20B91000.0"},
        {"English", 12.5f, 2, "$12.50"},
        {"", 12.5f, 2, "$12.50"},
        {"portuguese", 12.5f, 2, "$12.50"},
        {"Malay", 3.f, 0, "$3"},
        // Rupiah: whole numbers, thousands above 10000, never decimals.
        {"Indonesian", 9999.9f, 2, "Rp9999"},
        {"Indonesian", 10000.f, 2, "Rp10000"},
        {"Indonesian", 10000.5f, 2, "Rp10k"},
        {"Indonesian", 10500.f, 0, "Rp11k"},
        {"Indonesian", 10499999.f, 2, "Rp10500k"},
        {"Indonesian", 12345678.f, 0, "Rp12346k"},
        {"Indonesian", -5.7f, 0, "Rp-5"},
        // Rounding is half away from zero on the exact value; no grouping.
        {"English", 12.125f, 2, "$12.13"},
        {"English", 2.5f, 0, "$3"},
        {"English", -2.5f, 0, "$-3"},
        {"English", 9.996f, 2, "$10.00"},
        {"Russian", -9.996f, 2, "-10.00\u20BD"},
        {"English", 999.995f, 2, "$999.99"},  // just below the half as a float
        {"English", 1234567.f, 0, "$1234567"},
        {"English", -0.001f, 2, "$0.00"},
        {"English", -0.f, 1, "$0.0"},
        // Bad input stays readable.
        {"English", 12.5f, -5, "$13"},
        {"English", 12.5f, std::numeric_limits<int>::min(), "$13"},
        {"English", 12.5f, 1000, "$12.500000000"},
        {"English", nan, 2, "$0.00"},
        {"Indonesian", nan, 2, "Rp0"},
        {"Indonesian", -1e20f, 2, "Rp-2147483648"},
        {"Indonesian", -inf, 2, "Rp-2147483648"},
        {"English", inf, 0, "$340282346638528859811704183484516925440"},
        {"English", -inf, 0, "$-340282346638528859811704183484516925440"},
        {"Indonesian", inf, 0, "Rp340282343469402359241130679742758912k"},  // the largest float / 1000
    };
    for (const Amount& a : amounts) {
        speak(a.language);
        EXPECT_EQ(LanguageUtil::formatRmbAmount(a.amount, a.ft), a.text)
            << a.language << " " << a.amount << " " << a.ft;
    }

    // The multiple turns a base amount into the currency's own: 1000 base units are 2000 in reais
    // and 5000000 in rupiah.
    const std::tuple<const char*, const char*, int> currencies[] = {
        {"Portuguese", "R$", 2}, {"Russian", "\u20BD", 10}, {"Thai", "\u0E3F", 10}, {"Indonesian", "Rp", 5000},
        {"Hindi", "\u20B9", 10}, {"English", "$", 1},       {"", "$", 1},
    };
    for (const auto& [language, symbol, multiple] : currencies) {
        speak(language);
        EXPECT_EQ(LanguageUtil::getCurrencySymbol(), symbol) << language;
        EXPECT_EQ(LanguageUtil::getRmbMultiple(), multiple) << language;
    }
}

TEST_F(LanguageUtilTest, CoinRewardsAreDampedByTheCoinBalance) {
    struct Row {
        int32_t coins;
        int32_t numType;
        float factor;
    };
    // Each threshold belongs to the lower factor: 9999 coins still pay in full, 10000 pay 0.7. The
    // factor falls to 0.1 and then rises again to 0.5 from 50000 on. Tier 2 is paid in full at
    // both balances tried, while tier 3 is damped like tier 1.
    const Row rows[] = {
        {9999, 1, 1.f},     {10000, 1, 0.7f}, {19999, 1, 0.7f}, {20000, 1, 0.5f}, {30000, 1, 0.4f},
        {35000, 1, 0.3f},   {40000, 1, 0.2f}, {45000, 1, 0.1f}, {49999, 1, 0.1f}, {50000, 1, 0.5f},
        {2000000, 1, 0.5f}, {49999, 2, 1.f},  {50000, 2, 1.f},  {49999, 3, 0.1f},
    };
    for (const Row& row : rows) {
        data.CoinAmount = row.coins;
        data.NumType = row.numType;
        // The copy must be taken before the call, while both generators are in the same state. The
        // product is then cut to a whole number: a draw of 155 at factor 0.5 gives 77.5, paid as
        // 77.
        engine::Random twin = random;
        const int c = twin.range(150, 200);
        EXPECT_EQ(LanguageUtil::getCoinValue(), static_cast<int>(static_cast<float>(c) * row.factor))
            << row.coins << " coins, tier " << row.numType;
    }
    // The same balance table damps the lottery, with no tier exemption.
    const std::tuple<int32_t, int32_t, int> lottery[] = {
        {9999, 1, 100}, {10000, 1, 70}, {45000, 1, 10}, {45000, 2, 10}, {50000, 1, 50},
    };
    for (const auto& [coins, numType, prize] : lottery) {
        data.CoinAmount = coins;
        data.NumType = numType;
        EXPECT_EQ(LanguageUtil::getLottery(100), prize) << coins << " coins";
    }
    data.CoinAmount = 9999;
    // At factor 1 even the smallest int must pass through the float multiplication unchanged.
    EXPECT_EQ(LanguageUtil::getLottery(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
}

TEST_F(LanguageUtilTest, MoneyRewardsScaleWithTheCurrencyAndAreDampedByTheBalance) {
    struct Row {
        const char* language;
        float balanceInBaseUnits;  // times the multiple gives MoneyAmount
        float factor;
    };
    const Row rows[] = {
        {"English", 0.f, 1.f},       {"English", 399.99f, 1.f},   {"English", 400.f, 0.7f},
        {"Portuguese", 400.f, 0.7f}, {"Portuguese", 499.f, 0.7f}, {"Portuguese", 500.f, 0.5f},
        {"Indonesian", 399.f, 1.f},  {"Indonesian", 400.f, 0.7f}, {"Indonesian", 600.f, 0.3f},
        {"Hindi", 700.f, 0.15f},     {"Hindi", 800.f, 0.07f},     {"Hindi", 900.f, 0.03f},
        {"Hindi", 949.f, 0.03f},     {"Russian", 950.f, 0.01f},   {"Russian", 1e9f, 0.01f},
        {"English", -50.f, 1.f},
    };
    for (const Row& row : rows) {
        speak(row.language);
        const int m = LanguageUtil::getRmbMultiple();
        // Thresholds are met in base units, so the balance is scaled first: 400 in Indonesian is
        // stored as 2000000 and gets the same 0.7 as 400 dollars.
        data.MoneyAmount = row.balanceInBaseUnits * static_cast<float>(m);
        engine::Random twin = random;
        const int r = twin.range(7000, 8000);
        // Emptied for each row, because the log is compared as a whole and must hold just the one
        // line of this call.
        logs.infos.clear();
        EXPECT_EQ(LanguageUtil::getMoneyValue(), static_cast<float>(r * m) * row.factor)
            << row.language << " at " << row.balanceInBaseUnits << " base units";
        EXPECT_EQ(logs.infos, std::vector<std::string>{"1 random:" + std::to_string(r)});
    }
    speak("English");
    data.MoneyAmount = std::numeric_limits<float>::quiet_NaN();
    data.NumType = 4;
    // Each comparison with NaN is false, so the lookup falls through to the last factor, 0.01, and
    // the reward lies between 70 and 79.99.
    const float damped = LanguageUtil::getMoneyValue();  // a NaN balance is below no threshold
    EXPECT_GE(damped, 7000 * 0.01f);
    EXPECT_LE(damped, 7999 * 0.01f);
    EXPECT_EQ(logs.infos.back().rfind("4 random:", 0), 0u) << logs.infos.back();
}

}  // namespace
