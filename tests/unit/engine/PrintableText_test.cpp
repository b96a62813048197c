/*
 * Runs a table of strings through the escaping and compares the results. Control characters,
 * invisible separators and bytes that are not valid UTF-8 become visible escapes, while readable
 * text in several scripts comes through unchanged.
 */
#include "engine/PrintableText.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableText, EscapesWhatCouldDriveATerminalAndKeepsEveryScript) {
    struct Case {
        std::string text, shown;
    };
    // The zero byte needs the explicit length 7; built from the bare literal, the string would end
    // after "nul".
    const Case cases[] = {
        {"plain words, \"quoted\" \\ slash", "plain words, \"quoted\" \\ slash"},
        {std::string("nul\0end", 7), "nul\\0end"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"tab\tline\nreturn\r\x7f", "tab\\tline\\nreturn\\r\\x7f"},
        {"\xc2\x85 next line, \xe2\x80\xae reversed, \xe2\x80\xa8 separator",
         "\\u{0085} next line, \\u{202e} reversed, \\u{2028} separator"},
        {"\xff\xfe bytes", "\\xff\\xfe bytes"},
        {"overlong \xc0\xaf, surrogate \xed\xa0\x80", "overlong \\xc0\\xaf, surrogate \\xed\\xa0\\x80"},
        {"cut short \xe0\xb8", "cut short \\xe0\\xb8"},
        {"ภาษาไทย हिन्दी Русский ₹ 🂡", "ภาษาไทย हिन्दी Русский ₹ 🂡"},
        {"\xe0\xa4\x95\xe2\x80\x8d", "\xe0\xa4\x95\xe2\x80\x8d"},  // a joiner inside Devanagari is text
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::printable(c.text), c.shown);
}

}  // namespace
