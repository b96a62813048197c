/*
 * Decodes one UTF-8 sequence per call, taking its length from the lead byte's high bits; the
 * caller must keep `i` below the text's size.
 */
#include "platform/media/Utf8.h"

namespace platform::media {

char32_t nextCodePoint(std::string_view text, size_t& i) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return lead < 0x80 ? lead : kReplacement;
    }
    // The mask keeps the lead's payload bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return cp;
}

}  // namespace platform::media
