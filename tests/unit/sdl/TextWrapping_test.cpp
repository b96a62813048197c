// Paragraphs wrap in every script with the real fonts: Thai, which has no spaces between its
// words, at word boundaries, and Hindi at its spaces, both keeping their size in a narrow label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/media/TextLayout.h"
#include "platform/sdl/FontLibrary.h"

namespace {

using platform::media::PlacedRun;
using platform::media::TextBlock;

struct Paragraph {
    const char* name;
    std::vector<std::string> words;  ///< as a reader splits them
    const char* separator;
};

const Paragraph kParagraphs[] = {
    {"Thai",
     {"ภาษา", "ไทย", "เป็น", "ภาษา", "ที่", "สวยงาม", "มาก", "และ", "มี", "ประวัติศาสตร์", "ยาวนาน", "คน", "ไทย", "พูด", "ภาษา",
      "นี้", "ทุก", "วัน"},
     ""},
    {"Hindi",
     {"हिंदी", "भारत", "की", "एक", "प्रमुख", "भाषा", "है", "और", "करोड़ों", "लोग", "इसे", "हर", "दिन", "बोलते", "हैं"},
     " "},
};

std::string join(const std::vector<std::string>& words, size_t from, size_t to, const std::string& separator) {
    std::string text;
    for (size_t i = from; i < to; ++i) text += (i > from ? separator : "") + words[i];
    return text;
}

class TextWrapping : public ::testing::TestWithParam<Paragraph> {};

TEST_P(TextWrapping, ALongParagraphWrapsAtWordsInANarrowLabelAndKeepsItsSize) {
    std::string error;
    const std::unique_ptr<platform::sdl::FontLibrary> fonts = platform::sdl::FontLibrary::open(error);
    if (!fonts) GTEST_SKIP() << error;
    const Paragraph& paragraph = GetParam();
    const engine::Vec2 box{320, 900};
    const TextBlock block =
        platform::media::layoutText(join(paragraph.words, 0, paragraph.words.size(), paragraph.separator), 40, false,
                                    box, engine::Text::Align::Center, *fonts);
    EXPECT_EQ(block.pixelSize, 40) << "wraps instead of shrinking";
    ASSERT_GT(block.runs.size(), 2u);
    // One run a line, each a whole number of the reader's words, in order.
    size_t word = 0;
    for (const PlacedRun& run : block.runs) {
        const size_t first = word;
        while (word < paragraph.words.size() &&
               join(paragraph.words, first, word + 1, paragraph.separator).size() <= run.text.size())
            ++word;
        EXPECT_EQ(run.text, join(paragraph.words, first, word, paragraph.separator))
            << "line starting at word " << first;
        EXPECT_GE(run.x, 0);
        EXPECT_LE(run.x + run.width, box.x + 0.5f) << run.text;
        EXPECT_GE(run.top, 0);
        EXPECT_LE(run.top + run.height, box.y + 0.5f);
    }
    EXPECT_EQ(word, paragraph.words.size()) << "every word is shown";
}

INSTANTIATE_TEST_SUITE_P(Scripts, TextWrapping, ::testing::ValuesIn(kParagraphs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
