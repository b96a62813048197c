#pragma once
// Money as the player sees it: the currency of the current language (symbol, multiple of the
// base amounts, text form of amounts) and the random money and coin rewards, damped as the
// balances grow. Reads the language and balances afresh on every call.
#include <string>

namespace game {

class LanguageUtil {
public:
    /// The localization package's current language name (empty when none is set).
    static std::string currentLanguage();
    static std::string getCurrencySymbol();
    /// `amount` in the current currency with `ft` decimals (rupiah: whole numbers, "k" above
    /// 10000). Rounds half away from zero; `ft` is held to 0..9; NaN shows as 0, infinities as
    /// the largest float.
    static std::string formatRmbAmount(float amount, int ft);
    /// `amount` in plain fixed-point with `decimals` digits and no symbol, rounded as above.
    static std::string fixedText(float amount, int decimals);
    /// How many units of the current currency one base unit is worth.
    static int getRmbMultiple();
    /// A cash reward in thousandths of a currency unit (callers divide by 1000).
    static float getMoneyValue();
    static int getCoinValue();
    /// `baseNumber` damped by the coin balance.
    static int getLottery(int baseNumber);
};

}  // namespace game
