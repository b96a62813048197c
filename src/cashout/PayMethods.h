#pragma once
// The payment methods of the two withdrawal panels, by index (the stored MoneyPayType): 0 and 1
// are the current language's own wallets, 2 to 5 the same four everywhere. Each method has a
// large logo, a paying-to picture and a small logo; all three are neutral badges carrying the
// method's name, painted by the cash-out art.
#include <span>
#include <string>
#include <string_view>

namespace game {

class PayMethods {
public:
    struct Method {
        std::string_view name;       ///< "CashApp": the name in the sprite paths
        std::string_view label;      ///< "Cash App": the words on its badges
        std::string_view smallName;  ///< the small logo's own name where it differs
    };

    static constexpr int kCount = 6;

    static bool valid(int index) { return index >= 0 && index < kCount; }
    /// The method at `index` for `language` ("PagBank", "GooglePlay"); empty for an invalid index.
    static std::string_view name(int index, std::string_view language);
    /// The coin panel's two buttons follow their own language test ("Malay" included).
    static std::string_view coinButtonName(int index, std::string_view language);

    static std::string largeLogo(std::string_view name);  ///< "Sprite/cashout/PayPalNormal"
    static std::string payingTo(std::string_view name);   ///< "Sprite/cashout/spPayPal"
    static std::string smallLogo(std::string_view name);  ///< "Sprite/cashout/PayPalSmall"

    /// Every method, for the art and the sprite list.
    static std::span<const Method> all();
};

}  // namespace game
