// The driver's JSON lines: numbers in their shortest exact form and text that stays JSON
// whatever bytes a script stored.
#include <gtest/gtest.h>

#include <limits>

#include "automation/JsonText.h"

namespace {

using game::automation::Json;
using game::automation::jsonLine;
using game::automation::jsonNumber;

TEST(JsonText, NumbersPrintInTheirShortestExactForm) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const Json numbers = {jsonNumber(540.f),        jsonNumber(-5.f),    jsonNumber(0.1f), jsonNumber(0.25f),
                          jsonNumber(2.5),          jsonNumber(1e30f),   jsonNumber(kInf), jsonNumber(std::nan("")),
                          jsonNumber(1781092800.0), jsonNumber(5.516667)};
    EXPECT_EQ(jsonLine(numbers), "[540,-5,0.1,0.25,2.5,1e+30,null,null,1781092800,5.516667]");
}

TEST(JsonText, FieldsKeepTheirOrderAndTextIsEscaped) {
    Json json;
    json["zeta"] = "a\\b\n\x01\"";
    json["alpha"] = Json::array();
    json["empty"] = Json::object();
    EXPECT_EQ(jsonLine(json), R"({"zeta":"a\\b\n\u0001\"","alpha":[],"empty":{}})");
}

TEST(JsonText, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // A stray byte, an overlong slash and a cut-off euro sign around a good "é".
    const std::string line = jsonLine(Json("\xff\xc3\xa9\xc0\xaf\xe2\x82"));
    const Json back = Json::parse(line);  // strict: throws on anything that is not JSON
    const std::string text = back.get<std::string>();
    EXPECT_EQ(text.substr(0, 5), "\xef\xbf\xbd\xc3\xa9");
    EXPECT_EQ(text.find_first_not_of("\xef\xbf\xbd", 5), std::string::npos) << line;
}

}  // namespace
