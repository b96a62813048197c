#pragma once
// A text in each language the game knows, picked by the current language's exact name; any
// other language takes the English row.
#include <string>
#include <string_view>

#include "cashout/LanguageUtil.h"

namespace game {

struct LanguageTexts {
    std::string_view portuguese, russian, thai, indonesian, hindi, english;

    std::string_view in(std::string_view language) const {
        if (language == "Portuguese") return portuguese;
        if (language == "Russian") return russian;
        if (language == "Thai") return thai;
        if (language == "Indonesian") return indonesian;
        if (language == "Hindi") return hindi;
        return english;
    }
    std::string_view current() const { return in(LanguageUtil::currentLanguage()); }
};

}  // namespace game
