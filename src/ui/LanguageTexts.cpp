/*
 * Picks a stored text by language name and fills its placeholder: with() builds on current(),
 * which builds on in().
 */
#include "ui/LanguageTexts.h"

#include "platform/core/Localization.h"
#include "state/Services.h"

namespace game {

std::string_view LanguageTexts::in(std::string_view language) const {
    std::string_view own;
    if (language == "Portuguese") own = portuguese;
    else if (language == "Russian") own = russian;
    else if (language == "Thai") own = thai;
    else if (language == "Indonesian") own = indonesian;
    else if (language == "Hindi") own = hindi;
    // An unknown language name and a translation left empty both arrive here with nothing in own,
    // so both read English.
    return own.empty() ? english : own;
}

std::string_view LanguageTexts::current() const {
    const Services* services = Services::isBound() ? &Services::current() : nullptr;
    return in(services && services->localization ? std::string_view(services->localization->currentLanguage()) : "");
}

std::string LanguageTexts::with(std::string_view value) const {
    std::string text(current());
    // A text without a placeholder comes back unchanged.
    if (const size_t slot = text.find("{}"); slot != std::string::npos) text.replace(slot, 2, value);
    return text;
}

}  // namespace game
