#pragma once
// The cash-out panels' own sprites, with the size each is painted at. The payment methods'
// badges are named by PayMethods; the art paints every one of them.
#include <string_view>

#include "engine/Math.h"

namespace game::cashout_sprites {

inline constexpr std::string_view kPayBgNormal = "Sprite/cashout/pay_bg_normal";
inline constexpr std::string_view kPayBgSelect = "Sprite/cashout/pay_bg_select";
inline constexpr std::string_view kPayTag = "Sprite/cashout/pay_tag";
inline constexpr std::string_view kRowBg = "Sprite/cashout/row_bg";
/// The dark plate of the request under way.
inline constexpr std::string_view kPlateBg = "Sprite/cashout/plate_bg";
inline constexpr std::string_view kInputBg = "Sprite/cashout/input_bg";

inline constexpr engine::Vec2 kPayButtonSize{140, 150};
inline constexpr engine::Vec2 kPayTagSize{44, 44};
inline constexpr engine::Vec2 kRowSize{940, 160};
inline constexpr engine::Vec2 kPlateSize{940, 500};
inline constexpr engine::Vec2 kInputSize{820, 110};
/// The three badges of a payment method.
inline constexpr engine::Vec2 kLargeLogoSize{124, 84};
inline constexpr engine::Vec2 kPayingToSize{300, 80};
inline constexpr engine::Vec2 kSmallLogoSize{120, 44};

}  // namespace game::cashout_sprites
