// Label layout: shrinking to fit, wrapping in tall boxes, alignment, line breaks, colours and
// a shared baseline across fonts, measured with fixed-width fake fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/media/TextLayout.h"
#include "platform/media/Utf8.h"

namespace {
using platform::media::FontFace;
using platform::media::PlacedRun;
using platform::media::TextBlock;
using Align = engine::Text::Align;

/// Every code point is half the size wide; Latin rises 0.8 of the size, Thai 1.0 (its marks
/// sit higher), both fall 0.2.
class FakeMetrics final : public platform::media::TextMetrics {
public:
    // The two faces split the code points at U+0E00, so mixed Latin and Thai text must be cut into
    // separate runs. Hindi lies below that limit and goes to the faces other than Thai; nothing
    // above U+0E7F is provided.
    bool provides(FontFace face, char32_t cp) override {
        return face == FontFace::Thai ? cp >= 0x0E00 && cp <= 0x0E7F : cp < 0x0E00;
    }
    // Counts code points rather than bytes, so a three-byte Thai letter is as wide as a Latin one:
    // "abcd" at size 20 is 4 * 20 * 0.5 = 40. The loop ends only because nextCodePoint moves i
    // forward, on broken bytes too.
    float width(FontFace, bool, int size, std::string_view text) override {
        size_t i = 0, n = 0;
        while (i < text.size()) {
            platform::media::nextCodePoint(text, i);
            ++n;
        }
        return static_cast<float>(n) * size * 0.5f;
    }
    float ascent(FontFace face, bool, int size) override { return size * (face == FontFace::Thai ? 1.0f : 0.8f); }
    float descent(FontFace, bool, int size) override { return size * 0.2f; }
};

// Leaves the colour tag argument at its default, under which tags are read as markup.
TextBlock layout(std::string_view text, int size, engine::Vec2 box, Align align = Align::Center) {
    FakeMetrics metrics;
    return platform::media::layoutText(text, size, false, box, align, metrics);
}

float right(const PlacedRun& run) { return run.x + run.width; }

TEST(TextLayout, TextThatFitsKeepsItsSizeAndIsCentred) {
    const TextBlock block = layout("abcd", 20, {200, 40});  // 40 wide, 20 tall
    ASSERT_EQ(block.runs.size(), 1u);
    EXPECT_EQ(block.pixelSize, 20);
    // The spare width is split evenly: (200 - 40) / 2 = 80.
    EXPECT_FLOAT_EQ(block.runs[0].x, 80);
    EXPECT_FLOAT_EQ(block.runs[0].top, 10);  // (40 - 20) / 2
}

// The text is 40 wide, so aligned right it starts at 160 and ends on the box edge at 200.
TEST(TextLayout, AlignmentPlacesTheLineInsideTheBox) {
    EXPECT_FLOAT_EQ(layout("abcd", 20, {200, 40}, Align::Left).runs[0].x, 0);
    EXPECT_FLOAT_EQ(right(layout("abcd", 20, {200, 40}, Align::Right).runs[0]), 200);
}

TEST(TextLayout, TooWideForOneLineShrinksUntilItFits) {
    const TextBlock block = layout("abcdefghijklmnopqrst", 40, {200, 50});  // 400 wide at 40
    ASSERT_EQ(block.runs.size(), 1u);
    // Twenty letters are 10 times the size wide, so 20 is the largest size that fits 200 pixels.
    // Accepting 19 as well allows a search that stops one step short.
    EXPECT_LE(block.pixelSize, 20);
    EXPECT_GE(block.pixelSize, 19);
    EXPECT_LE(right(block.runs[0]), 200.5f);
    EXPECT_GE(block.runs[0].x, -0.5f);
}

TEST(TextLayout, TallBoxesWrapAtSpacesInsteadOfShrinking) {
    const TextBlock block = layout("aaaa bbbb cccc", 20, {100, 100});  // each word 40 wide
    ASSERT_EQ(block.pixelSize, 20);
    // The whole text is 14 characters, 140 wide, but "aaaa bbbb" takes only 90 of the 100 pixels.
    // The space at the break belongs to neither line.
    ASSERT_EQ(block.runs.size(), 2u);
    EXPECT_EQ(block.runs[0].text, "aaaa bbbb");
    EXPECT_EQ(block.runs[1].text, "cccc");
    EXPECT_FLOAT_EQ(block.runs[1].top - block.runs[0].top, 20);  // one line height lower
}

TEST(TextLayout, LineBreaksStackLinesAndMustFitTheBoxHeight) {
    const TextBlock block = layout("one\ntwo\nsix", 20, {300, 30});  // 60 tall at 20
    ASSERT_EQ(block.runs.size(), 3u);
    // Three lines are three times the size tall, so a height of 30 allows at most size 10,
    // although the width would allow far more.
    EXPECT_LE(block.pixelSize, 10);
    EXPECT_LT(block.runs[0].top, block.runs[1].top);
    EXPECT_LT(block.runs[1].top, block.runs[2].top);
}

TEST(TextLayout, ColourTagsMakeTheirOwnRunsOnOneLine) {
    const TextBlock block = layout("a <color=#FF0000>12</color> b", 20, {300, 40});
    // The spaces beside the tags stay with the outer runs, giving "a ", "12" and " b". The runs
    // must touch, so the tags themselves take up no width.
    ASSERT_EQ(block.runs.size(), 3u);
    EXPECT_FALSE(block.runs[0].color);
    ASSERT_TRUE(block.runs[1].color);
    EXPECT_EQ(*block.runs[1].color, engine::Color::rgb(0xFF0000));
    EXPECT_FLOAT_EQ(block.runs[1].x, right(block.runs[0]));
    EXPECT_FLOAT_EQ(block.runs[2].x, right(block.runs[1]));
}

TEST(TextLayout, WithoutColourTagsATagIsShownAsTyped) {
    FakeMetrics metrics;
    const std::string typed = "a <color=#FF0000>12</color> b";
    // The last argument turns colour tags off. The typed text is 29 characters, 290 wide at size
    // 20, so the 900-pixel box holds it without wrapping or shrinking.
    const TextBlock block = platform::media::layoutText(typed, 20, false, {900, 40}, Align::Left, metrics, false);
    std::string shown;
    for (const PlacedRun& run : block.runs) {
        EXPECT_FALSE(run.color);
        // Joining the runs checks the visible text without fixing how many runs it is divided
        // into.
        shown += run.text;
    }
    EXPECT_EQ(shown, typed);
}

TEST(TextLayout, RunsInDifferentFontsShareOneBaseline) {
    // At size 20 the Latin letters rise 16 above the baseline and the Thai ones 20, so the Latin
    // top must be 4 pixels lower.
    const TextBlock block = layout("ab\u0E01\u0E02", 20, {300, 60});
    ASSERT_EQ(block.runs.size(), 2u);
    ASSERT_EQ(block.runs[1].face, FontFace::Thai);
    // Tops differ by the difference of ascents, so both sit on the same baseline.
    EXPECT_FLOAT_EQ(block.runs[0].top + 16, block.runs[1].top + 20);
}

TEST(TextLayout, EmptyBoxesAndSizesLayNothingOut) {
    // No width, no size and no text are tried one at a time, with the other two inputs valid, so
    // each alone must give an empty result.
    EXPECT_TRUE(layout("abc", 20, {0, 40}).runs.empty());
    EXPECT_TRUE(layout("abc", 0, {100, 40}).runs.empty());
    EXPECT_TRUE(layout("", 20, {100, 40}).runs.empty());
}

TEST(TextLayout, HugeSizesAreCapped) {
    // The box is far larger than two letters at the requested size, so only the cap can bring the
    // size down.
    EXPECT_EQ(layout("ab", 100000, {1e7f, 1e7f}).pixelSize, platform::media::kMaxTextPixels);
}

TEST(TextLayout, TextThatCannotFitStopsAtTheSmallestSizeCutShort) {
    const TextBlock block = layout(std::string(500, 'x'), 40, {50, 20});
    EXPECT_EQ(block.pixelSize, platform::media::kMinTextPixels);
    ASSERT_EQ(block.runs.size(), 1u);
    // Sixteen letters take 48 of the 50 pixels and a seventeenth would reach 51, so the rest is
    // dropped.
    EXPECT_EQ(block.runs[0].text, std::string(16, 'x'));  // 3 pixels each at 6
}

TEST(TextLayout, ThaiWrapsBetweenItsWordsThoughItHasNoSpaces) {
    // Six words, 21 letters: 210 pixels at 20, so they wrap in a 100-pixel box.
    const TextBlock block = layout(
        "ภาษาไทยเป็น"
        "ภาษาที่สวย",
        20, {100, 200});
    EXPECT_EQ(block.pixelSize, 20);
    // Ten letters fill a line, so the text needs several. The exact count is left open because it
    // depends on where the words break.
    EXPECT_GT(block.runs.size(), 1u);
}

TEST(TextLayout, BlankLinesBetweenParagraphsAreKept) {
    const TextBlock block = layout("one\n\nsix", 20, {300, 200});
    // The empty middle line makes no run of its own but still takes up a line height of 20.
    ASSERT_EQ(block.runs.size(), 2u);
    EXPECT_FLOAT_EQ(block.runs[1].top - block.runs[0].top, 40);  // two line heights lower
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(TextLayout, AnyTextInAnyBoxStaysInsideIt) {
    const std::string texts[] = {
        repeated("ภาษาไทยสวยงาม", 80),                   // Thai, no spaces
        repeated("हिंदी भाषा ", 80),                      // Hindi
        std::string(3000, 'x'),                          // one word
        repeated("\xff\xc3(\xe0\xa4 <color=#zz>", 200),  // broken bytes and tags
        repeated("a\n", 300),
    };
    // Five texts, five boxes and three sizes give 75 layouts. One that places no runs passes,
    // since only placed runs are checked against the edges.
    for (const std::string& text : texts)
        for (const engine::Vec2 box : {engine::Vec2{50, 20}, {60, 400}, {1, 1}, {1000, 8}, {7, 7}})
            for (int size : {6, 40, 300}) {
                const TextBlock block = layout(text, size, box);
                for (const PlacedRun& run : block.runs) {
                    // Half a pixel of slack at the left and top, and one pixel at the right and
                    // bottom, allow for rounding.
                    EXPECT_GE(run.x, -0.5f) << size << " in " << box.x << "x" << box.y;
                    EXPECT_LE(right(run), box.x + 1) << size << " in " << box.x << "x" << box.y;
                    EXPECT_GE(run.top, -0.5f) << size << " in " << box.x << "x" << box.y;
                    EXPECT_LE(run.top + run.height, box.y + 1) << size << " in " << box.x << "x" << box.y;
                }
            }
}

}  // namespace
