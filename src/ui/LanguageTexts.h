#pragma once
// One player-facing text in every language the game speaks, chosen by the current language
// name of the localization package; any other name, and a language left out, reads the
// English text.
//
//   constexpr LanguageTexts kGetOnly{.portuguese = "Receba apenas {}", .russian = "Всего {} рублей",
//                                    .thai = "รับเงินเพียง {} บาท", .indonesian = "Hanya menerima {}",
//                                    .hindi = "केवल {} प्राप्त करें", .english = "Only receive {}"};
//   label.setText(kGetOnly.with(LanguageUtil::formatRmbAmount(reward, 2)));
#include <string>
#include <string_view>

namespace game {

struct LanguageTexts {
    std::string_view portuguese = {}, russian = {}, thai = {}, indonesian = {}, hindi = {}, english = {};

    /// The text of `language` ("Portuguese", "Russian", "Thai", "Indonesian", "Hindi").
    std::string_view in(std::string_view language) const;
    /// The text of the current language.
    std::string_view current() const;
    /// The current language's text with its first "{}" replaced by `value`.
    std::string with(std::string_view value) const;
};

}  // namespace game
