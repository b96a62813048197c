/*
 * Checks an account in a fixed order and returns the text for the first rule it breaks: too short,
 * too long, then not matching its confirmation. Lengths are counted in code points, so the limits
 * are the same for every script.
 */
#include "cashout/AccountCheck.h"

#include "ui/LanguageTexts.h"

namespace game {

namespace {
constexpr std::string_view kTooShortPortuguese = "Informação de entrada não disponível";
constexpr std::string_view kTooShort = "Input information not available";
constexpr std::string_view kInconsistent = "The entered account is inconsistent";
constexpr LanguageTexts kTooLong{
    "A conta é longa demais: no máximo 100 caracteres",
    "Слишком длинный аккаунт: не больше 100 символов",
    "บัญชียาวเกินไป: ไม่เกิน 100 ตัวอักษร",
    "Akun terlalu panjang: paling banyak 100 karakter",
    "खाता बहुत लंबा है: अधिकतम 100 अक्षर",
    "The account is too long: at most 100 characters",
};
}  // namespace

size_t AccountCheck::characters(std::string_view utf8) {
    size_t count = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are skipped: "é" is C3 A9 and counts
    // once.
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

std::optional<std::string> AccountCheck::refusal(std::string_view account, std::string_view confirmation,
                                                 std::string_view language) {
    const size_t length = characters(account);
    if (length < kMinCharacters) return std::string(language == "Portuguese" ? kTooShortPortuguese : kTooShort);
    if (length > kMaxCharacters) return std::string(kTooLong.in(language));
    // An exact comparison of bytes, so a difference in case or a trailing space is refused too.
    if (account != confirmation) return std::string(kInconsistent);
    return std::nullopt;
}

}  // namespace game
