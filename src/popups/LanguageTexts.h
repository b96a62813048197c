#pragma once
// A text in each language the game knows, picked by the current language (anything else reads
// the English one).
#include <string>
#include <string_view>

#include "platform/core/Localization.h"
#include "state/Services.h"

namespace game {

struct LanguageTexts {
    std::string_view portuguese, russian, thai, indonesian, hindi, english;

    std::string current() const {
        const std::string& language = Services::current().localization->currentLanguage();
        if (language == "Portuguese") return std::string(portuguese);
        if (language == "Russian") return std::string(russian);
        if (language == "Thai") return std::string(thai);
        if (language == "Indonesian") return std::string(indonesian);
        if (language == "Hindi") return std::string(hindi);
        return std::string(english);
    }
};

}  // namespace game
