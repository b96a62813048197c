/*
 * Registers the cash-out sprites by name and size, then the templates of the two pop-ups through
 * their own functions.
 */
#include "cashout/CashOutContent.h"

#include <string>

#include "cashout/CashOutSprites.h"
#include "cashout/PayMethods.h"
#include "engine/Resources.h"

namespace game {

void registerCashOutContent(engine::Resources& resources) {
    using namespace cashout_sprites;
    // Names held as string_view are turned into strings explicitly, since that conversion is never
    // implicit.
    resources.addSprite(std::string(kPayBgNormal), kPayButtonSize);
    resources.addSprite(std::string(kPayBgSelect), kPayButtonSize);
    resources.addSprite(std::string(kPayTag), kPayTagSize);
    resources.addSprite(std::string(kRowBg), kRowSize);
    resources.addSprite(std::string(kPlateBg), kPlateSize);
    resources.addSprite(std::string(kInputBg), kInputSize);
    // Badge names are derived from each method's name, so a method added to PayMethods gets its
    // three sprites here without further changes.
    for (const PayMethods::Method& method : PayMethods::all()) {
        resources.addSprite(PayMethods::largeLogo(method.name), kLargeLogoSize);
        resources.addSprite(PayMethods::payingTo(method.name), kPayingToSize);
        resources.addSprite(PayMethods::smallLogo(method.name), kSmallLogoSize);
    }
    registerPopMoneyPanel(resources);
    registerPopMoneyPanel2(resources);
}

}  // namespace game
