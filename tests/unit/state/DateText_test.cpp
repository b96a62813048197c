/*
 * Checks that dates turn into fixed-width text and back without loss, and that malformed text is
 * refused. One table runs in both directions; a list of bad texts goes through parseDateText,
 * which reports failure, and readDateText, which falls back to the default DateTime.
 */
#include "state/DateText.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

TEST(DateTextTest, WritesAndReadsBackTheSameDate) {
    // 2000 is a leap year because 400 divides it, while 1900 in the list of bad texts is not.
    const std::pair<DateTime, const char*> dates[] = {
        {DateTime{}, "0001-01-01 00:00:00"},
        {{2026, 12, 23, 14, 5, 9}, "2026-12-23 14:05:09"},
        {{2024, 2, 29, 23, 59, 59}, "2024-02-29 23:59:59"},
        {{2000, 2, 29, 0, 0, 0}, "2000-02-29 00:00:00"},
        {{9999, 12, 31, 23, 59, 59}, "9999-12-31 23:59:59"},
    };
    for (const auto& [date, text] : dates) {
        EXPECT_EQ(game::writeDateText(date), text);
        EXPECT_EQ(game::readDateText(text), date) << text;
    }
    EXPECT_EQ(game::writeDateText(DateTime{}), game::kMinimumDateText);
}

TEST(DateTextTest, ATextThatIsNoDateReadsAsTheMinimumDate) {
    // The text with a zero byte is given its length, 19, because otherwise the string would end at
    // that byte after ten characters.
    const std::string unreadable[] = {
        "",
        "garbage",
        std::string(1 << 20, '7'),
        "2026-12-23",
        "2026-12-23 14:05",
        "2026-12-23 14:05:0",
        "2026-12-23 14:05:09 ",
        " 2026-12-23 14:05:09",
        "2026-12-23T14:05:09",
        "2026/12/23 14:05:09",
        "23.12.2026 14:05:09",
        "2026-13-01 00:00:00",
        "2026-00-10 00:00:00",
        "2026-01-32 00:00:00",
        "2026-04-31 00:00:00",
        "2026-02-29 00:00:00",
        "1900-02-29 00:00:00",
        "2026-12-00 00:00:00",
        "0000-01-01 00:00:00",
        "2026-12-23 24:00:00",
        "2026-12-23 23:60:00",
        "2026-12-23 23:59:60",
        "-026-12-23 14:05:09",
        "2026--1-23 14:05:09",
        "+026-12-23 14:05:09",
        "2026-1a-23 14:05:09",
        std::string("2026-12-23\0"
                    "14:05:09",
                    19),
        "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x96-12-23",
    };
    // Messages show at most 40 characters, as one text is over a million long.
    for (const std::string& text : unreadable) {
        EXPECT_EQ(game::parseDateText(text), std::nullopt) << text.substr(0, 40);
        EXPECT_EQ(game::readDateText(text), DateTime{}) << text.substr(0, 40);
    }
}

}  // namespace
