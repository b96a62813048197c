// Splitting text into runs that one font can draw: script letters pick their font, everything
// else stays with the run it is in when that font has it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/FontRuns.h"

namespace {
using platform::media::FontFace;
using platform::media::FontRun;

/// The Noto coverage that matters here: Latin has ASCII, ₽ and ₹ but no Thai; Thai has no
/// ASCII digits or comma; Devanagari has digits and ₹ but no Latin letters.
bool notoLike(FontFace face, char32_t cp) {
    const bool ascii = cp < 0x80, digitOrSpace = (cp >= '0' && cp <= '9') || cp == ' ';
    switch (face) {
        case FontFace::Latin: return ascii || cp == 0x20BD || cp == 0x20B9 || (cp >= 0x0400 && cp <= 0x04FF);
        case FontFace::Thai: return (cp >= 0x0E00 && cp <= 0x0E7F) || cp == ' ' || cp == '!';
        case FontFace::Devanagari: return (cp >= 0x0900 && cp <= 0x097F) || digitOrSpace || cp == 0x20B9;
    }
    return false;
}

struct RunCase {
    std::string text;
    std::vector<FontRun> runs;
};

TEST(FontRuns, ScriptLettersPickTheirFontAndTheRestStaysWhereItCan) {
    const std::vector<RunCase> cases = {
        {"Hello 42", {{FontFace::Latin, "Hello 42"}}},
        {"฿1,234", {{FontFace::Thai, "฿"}, {FontFace::Latin, "1,234"}}},
        {"ถอน ฿200!", {{FontFace::Thai, "ถอน ฿"}, {FontFace::Latin, "200!"}}},
        {"₹ 50 नमस्ते", {{FontFace::Latin, "₹ 50 "}, {FontFace::Devanagari, "नमस्ते"}}},
        {"नमस्ते ₹50", {{FontFace::Devanagari, "नमस्ते ₹50"}}},
        {"Вывести 5 ₽", {{FontFace::Latin, "Вывести 5 ₽"}}},
        {"", {}},
    };
    for (const RunCase& c : cases) EXPECT_EQ(platform::media::splitFontRuns(c.text, notoLike), c.runs) << c.text;
}

TEST(FontRuns, MarksAndJoinersStayWithTheClusterBeforeThem) {
    // e + combining acute, and a zero-width joiner inside Devanagari: never a run of their own.
    EXPECT_EQ(platform::media::splitFontRuns("e\u0301", notoLike),
              (std::vector<FontRun>{{FontFace::Latin, "e\u0301"}}));
    EXPECT_EQ(platform::media::splitFontRuns("क\u200Dष", notoLike),
              (std::vector<FontRun>{{FontFace::Devanagari, "क\u200Dष"}}));
}

TEST(FontRuns, MalformedTextKeepsEveryByteAndEnds) {
    const std::vector<std::string> inputs = {std::string("\xff\xfe", 2), std::string("ab\xe0\xb8", 4),
                                             std::string("\xc3", 1), std::string("ok\x80\x80ok", 6)};
    for (const std::string& input : inputs) {
        std::string joined;
        for (const FontRun& run : platform::media::splitFontRuns(input, notoLike)) joined += run.text;
        EXPECT_EQ(joined, input);
    }
}

}  // namespace
