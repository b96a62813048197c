/*
 * Writes dates as fixed-width text and reads them back strictly. Parsing checks length,
 * separators, digits and ranges in that order, each step relying on the one before, and
 * readDateText turns any failure into the default date.
 */
#include "state/DateText.h"

#include <cstdio>

namespace game {

namespace {

// 2000 is a leap year, 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

/// The number in text[at, at + width) when every character there is a digit.
std::optional<int> digits(std::string_view text, size_t at, size_t width) {
    // The caller must make sure that at + width lies within the text; parseDateText does so by its
    // length check.
    int value = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string writeDateText(const engine::DateTime& date) {
    char text[96];  // room for any int in every field, so nothing is ever cut
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month,
                                     date.day, date.hour, date.minute, date.second);
    return std::string(text, static_cast<size_t>(length));
}

std::optional<engine::DateTime> parseDateText(std::string_view text) {
    if (text.size() != kMinimumDateText.size()) return std::nullopt;
    // The separators are compared with those of the minimum date, which serves as the template.
    for (size_t at : {4u, 7u, 10u, 13u, 16u})
        if (text[at] != kMinimumDateText[at]) return std::nullopt;
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The month is checked before daysInMonth uses it as an array index. 29 February passes for
    // 2024 but not for 2023.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return engine::DateTime{*year, *month, *day, *hour, *minute, *second};
}

engine::DateTime readDateText(std::string_view text) { return parseDateText(text).value_or(engine::DateTime{}); }

}  // namespace game
