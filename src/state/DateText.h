#pragma once
// The text form of stored dates: "2026-12-23 14:05:09", local time. A text that does not read
// back as a real date (absent, damaged, written elsewhere) counts as the minimum date.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace game {

/// 1 January of year 1, midnight, as a date text: the default of every date key.
inline constexpr std::string_view kMinimumDateText = "0001-01-01 00:00:00";

std::string writeDateText(const engine::DateTime& date);
/// The date a text names, or nothing when it is not exactly a valid date text.
std::optional<engine::DateTime> parseDateText(std::string_view text);
/// As parseDateText, with the minimum date for a text that is not one.
engine::DateTime readDateText(std::string_view text);

}  // namespace game
