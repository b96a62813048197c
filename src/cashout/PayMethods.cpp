/*
 * Turns a payment method's index and a language into a name, and a name into sprite paths. Indexes
 * 0 and 1 come from the language's row in a wallet table, 2 to 5 from a shared list. The tables
 * are constant and no state is kept, so the name views point at literals and stay valid for the
 * whole run.
 */
#include "cashout/PayMethods.h"

namespace game {

namespace {
struct LanguageWallets {
    std::string_view language;
    std::string_view first, second;
};

// Tested in this order; any other language takes the last row.
constexpr LanguageWallets kWallets[] = {
    {"Portuguese", "PagBank", "Pix"},   {"Indonesian", "OVO", "GoPay"},  {"Hindi", "Paytm", "PhonePe"},
    {"Thai", "PromptPay", "truemoney"}, {"Russian", "QIWI", "YooMoney"},
};
constexpr LanguageWallets kDefaultWallets{"", "PayPal", "CashApp"};
// A language without a row here falls to kDefaultWallets: Russian gets PayPal and CashApp, though
// kWallets gives it QIWI and YooMoney.
constexpr LanguageWallets kCoinButtons[] = {{"Portuguese", "PagBank", "Pix"}, {"Malay", "OVO", "GoPay"}};

// Position matters: entry i is method i + 2, so reordering changes what a stored index means, and
// the length must stay kCount - 2.
constexpr std::string_view kShared[] = {"GooglePlay", "MasterCard", "VISA", "Amazon"};

constexpr PayMethods::Method kMethods[] = {
    {"PayPal", "PayPal", {}},
    {"CashApp", "Cash App", {}},
    {"PagBank", "PagBank", {}},
    {"Pix", "Pix", {}},
    {"OVO", "OVO", {}},
    {"GoPay", "GoPay", {}},
    {"Paytm", "Paytm", {}},
    {"PhonePe", "PhonePe", {}},
    {"PromptPay", "PromptPay", {}},
    {"truemoney", "TrueMoney", {}},
    {"QIWI", "QIWI", {}},
    {"YooMoney", "YooMoney", {}},
    {"GooglePlay", "Google Play", "GooglePay"},
    {"MasterCard", "MasterCard", {}},
    {"VISA", "VISA", {}},
    {"Amazon", "Amazon", {}},
};

template <size_t N>
const LanguageWallets& walletsOf(std::string_view language, const LanguageWallets (&table)[N]) {
    for (const LanguageWallets& row : table)
        if (row.language == language) return row;
    return kDefaultWallets;
}

std::string_view pick(const LanguageWallets& row, int index) {
    if (index == 0) return row.first;
    if (index == 1) return row.second;
    // The range test guards the array: index 4 reads kShared[2], "VISA", while -1 and 6 give an
    // empty view.
    return PayMethods::valid(index) ? kShared[index - 2] : std::string_view{};
}

const PayMethods::Method* method(std::string_view name) {
    for (const PayMethods::Method& m : kMethods)
        if (m.name == name) return &m;
    return nullptr;
}

constexpr std::string_view kFolder = "Sprite/cashout/";
}  // namespace

std::string_view PayMethods::name(int index, std::string_view language) {
    return pick(walletsOf(language, kWallets), index);
}

std::string_view PayMethods::coinButtonName(int index, std::string_view language) {
    // Without this test, indexes 2 to 5 would reach the shared methods through pick.
    return index == 0 || index == 1 ? pick(walletsOf(language, kCoinButtons), index) : std::string_view{};
}

std::string PayMethods::largeLogo(std::string_view name) { return std::string(kFolder) + std::string(name) + "Normal"; }

std::string PayMethods::payingTo(std::string_view name) { return std::string(kFolder) + "sp" + std::string(name); }

std::string PayMethods::smallLogo(std::string_view name) {
    const Method* m = method(name);
    // An unlisted name, or one with no smallName, is used as it is: "Pix" gives "PixSmall", but
    // "GooglePlay" gives "GooglePaySmall".
    const std::string_view own = m && !m->smallName.empty() ? m->smallName : name;
    return std::string(kFolder) + std::string(own) + "Small";
}

std::span<const PayMethods::Method> PayMethods::all() { return kMethods; }

}  // namespace game
