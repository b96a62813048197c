#include "cashout/LanguageUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/core/Localization.h"
#include "state/GameDataSave.h"
#include "state/Services.h"

namespace game {

namespace {

struct Currency {
    std::string_view language;
    std::string_view symbol;
    int multiple;
    bool symbolLast;
};

// Tested in this order; any other language, the empty one included, pays in dollars.
constexpr Currency kCurrencies[] = {
    {"Portuguese", "R$", 2, false},    {"Russian", "\u20BD", 10, true},  // ₽
    {"Thai", "\u0E3F", 10, false},                                       // ฿
    {"Indonesian", "Rp", 5000, false}, {"Hindi", "\u20B9", 10, false},   // ₹
};
constexpr Currency kDefaultCurrency{"", "$", 1, false};
constexpr std::string_view kRupiah = "Indonesian";
constexpr int kMaxDecimals = 9;  // past a float's precision already

const Currency& currentCurrency() {
    const std::string language = LanguageUtil::currentLanguage();
    for (const Currency& currency : kCurrencies)
        if (currency.language == language) return currency;
    return kDefaultCurrency;
}

/// An amount the text can show: NaN counts as 0 and infinities as the largest float.
float showable(float amount) {
    if (std::isnan(amount)) return 0;
    return std::clamp(amount, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

/// Fixed-point text with `decimals` digits, rounded half away from zero. Rounding works on the
/// exact decimal expansion (160 decimals hold every float exactly), so 0.125 shows as 0.13.
std::string fixedPoint(float amount, int decimals) {
    char exact[256];
    const auto written =
        std::to_chars(exact, exact + sizeof exact, static_cast<double>(amount), std::chars_format::fixed, 160);
    std::string digits(exact, written.ptr);
    const size_t point = digits.find('.');
    const size_t cut = point + 1 + static_cast<size_t>(decimals);
    const bool roundUp = digits[cut] >= '5';
    digits.resize(decimals > 0 ? cut : point);
    if (roundUp) {
        size_t i = digits.size();
        while (i > 0 && (digits[i - 1] == '9' || digits[i - 1] == '.')) {
            if (digits[i - 1] == '9') digits[i - 1] = '0';
            --i;
        }
        if (i > 0 && digits[i - 1] != '-') ++digits[i - 1];
        else digits.insert(i, 1, '1');
    }
    // A negative amount that rounds to nothing shows no sign.
    if (digits[0] == '-' && digits.find_first_not_of("-0.") == std::string::npos) digits.erase(0, 1);
    return digits;
}

/// Truncates toward zero, holding values outside the 32-bit range at its ends and NaN at 0
/// (a plain cast of those is undefined behaviour).
int32_t truncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

/// Rupiah are shown whole, and in thousands ("k") above 10000.
std::string rupiahText(float amount) {
    if (amount > 10000.f) return fixedPoint(amount / 1000.f, 0) + "k";
    return std::to_string(truncateToInt32(amount));
}

struct Damping {
    float below;  // applies to balances under this (and over the previous row)
    float factor;
};

// Scaled by the currency multiple.
constexpr Damping kMoneyDamping[] = {{400, 1.f},   {500, 0.7f},  {600, 0.5f}, {700, 0.3f},
                                     {800, 0.15f}, {900, 0.07f}, {950, 0.03f}};
constexpr float kMoneyDampingAbove = 0.01f;
constexpr int kCoinDampingFrom = 10000;
constexpr Damping kCoinDamping[] = {{20000, 0.7f}, {30000, 0.5f}, {35000, 0.4f},
                                    {40000, 0.3f}, {45000, 0.2f}, {50000, 0.1f}};
constexpr float kCoinDampingAbove = 0.5f;

template <size_t N>
float dampingFactor(float balance, float scale, const Damping (&table)[N], float above) {
    for (const Damping& row : table)
        if (balance < row.below * scale) return row.factor;
    return above;
}

float coinFactor(int32_t coins) {
    return dampingFactor(static_cast<float>(coins), 1.f, kCoinDamping, kCoinDampingAbove);
}

/// A draw from the run's random source in [lo, hiExclusive).
int draw(int lo, int hiExclusive) {
    engine::Random* random = Services::current().random;
    return random ? random->range(lo, hiExclusive) : lo;
}

}  // namespace

std::string LanguageUtil::currentLanguage() {
    const Services* services = Services::isBound() ? &Services::current() : nullptr;
    return services && services->localization ? services->localization->currentLanguage() : std::string();
}

std::string LanguageUtil::getCurrencySymbol() { return std::string(currentCurrency().symbol); }

std::string LanguageUtil::fixedText(float amount, int decimals) {
    return fixedPoint(showable(amount), std::clamp(decimals, 0, kMaxDecimals));
}

int LanguageUtil::getRmbMultiple() { return currentCurrency().multiple; }

std::string LanguageUtil::formatRmbAmount(float amount, int ft) {
    const Currency& currency = currentCurrency();
    const std::string symbol(currency.symbol);
    if (currency.language == kRupiah) return symbol + rupiahText(showable(amount));
    const std::string number = fixedText(amount, ft);
    return currency.symbolLast ? number + symbol : symbol + number;
}

float LanguageUtil::getMoneyValue() {
    const int r = draw(7000, 8000);
    GameDataSave& data = GameDataSave::instance();
    if (engine::Log* log = Services::current().log)
        log->info(std::to_string(data.NumType.get()) + " random:" + std::to_string(r));
    const int m = getRmbMultiple();
    const float v = static_cast<float>(r * m);
    return v * dampingFactor(data.MoneyAmount, static_cast<float>(m), kMoneyDamping, kMoneyDampingAbove);
}

int LanguageUtil::getCoinValue() {
    const int c = draw(150, 200);
    GameDataSave& data = GameDataSave::instance();
    const int32_t coins = data.CoinAmount;
    if (data.NumType == 2 || coins < kCoinDampingFrom) return c;
    return truncateToInt32(static_cast<float>(c) * coinFactor(coins));
}

int LanguageUtil::getLottery(int baseNumber) {
    const int32_t coins = GameDataSave::instance().CoinAmount;
    if (coins < kCoinDampingFrom) return baseNumber;
    return truncateToInt32(static_cast<float>(baseNumber) * coinFactor(coins));
}

}  // namespace game
