// Rich-text colour tags: what is coloured, and what stays plain text.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine_test {
namespace {

using engine::Color;
using engine::TextSpan;

// Spans stand in text order, and an empty colour marks text outside any colour tag.
struct Case {
    const char* text;
    std::vector<TextSpan> spans;
};

const Color kRed = Color::rgb(0xff0000);
const Color kGreen = Color::rgb(0x00ff00);

// Uses the two colours above, which must stay ahead of it: globals of one file are initialised
// from top to bottom. A closing tag returns to the enclosing colour, so d is red again after the
// green c, and neighbours of equal colour merge, as x and y do.
const Case kCases[] = {
    {"", {}},
    {"plain", {{"plain", {}}}},
    {"Get <color=#FFD700>$5</color> now", {{"Get ", {}}, {"$5", Color::rgb(0xffd700)}, {" now", {}}}},
    {"a<color=#ff0000>b<color=#00ff00>c</color>d</color>e",
     {{"a", {}}, {"b", kRed}, {"c", kGreen}, {"d", kRed}, {"e", {}}}},
    {"<color=#ff000080>half</color>", {{"half", Color::rgb(0xff0000, 128 / 255.f)}}},
    {"<color=#00ff00>unclosed", {{"unclosed", kGreen}}},
    {"<color=#ff0000></color>", {}},
    {"<color=#ff0000>x</color><color=#ff0000>y</color>", {{"xy", kRed}}},
    {"\xe2\x82\xb9<color=#ff0000>\xe0\xa5\xab\xe0\xa5\xa6</color>",
     {{"\xe2\x82\xb9", {}}, {"\xe0\xa5\xab\xe0\xa5\xa6", kRed}}},
    // Unknown and malformed tags are shown as they are.
    {"<b>bold</b>", {{"<b>bold</b>", {}}}},
    {"<color=red>x</color>", {{"<color=red>x</color>", {}}}},
    {"<color=#ff00>x", {{"<color=#ff00>x", {}}}},
    {"<color=#gg0000>x", {{"<color=#gg0000>x", {}}}},
    {"<color=#ff0000 x", {{"<color=#ff0000 x", {}}}},
    {"a</color>b", {{"a</color>b", {}}}},
    {"<<color=#00ff00>x", {{"<", {}}, {"x", kGreen}}},
    {"x<", {{"x<", {}}}},
};

TEST(RichTextTest, ColourTags) {
    for (const Case& c : kCases) {
        const std::vector<TextSpan> spans = engine::parseRichText(c.text);
        // Has to stop the test, since the loop below would index past the end of the shorter list.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].text) << c.text;
            EXPECT_EQ(spans[i].color, c.spans[i].color) << c.text << " span " << i;
        }
    }
}

TEST(RichTextTest, StrippingKeepsOnlyTheText) {
    // Only well-formed colour tags are removed; the b tags are plain text and stay.
    EXPECT_EQ(engine::stripRichText("Get <color=#FFD700>$5</color> <b>now</b>"), "Get $5 <b>now</b>");
}

}  // namespace
}  // namespace engine_test
