/*
 * Walks the text one code point at a time and copies it or writes an escape in its place. U8_NEXT
 * decodes and moves the index, and the branches then go from invalid bytes through the short named
 * escapes to the general tests, so the order decides which form a character gets.
 */
#include "engine/PrintableText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdio>

namespace engine {

namespace {

void appendByte(std::string& out, unsigned char byte) {
    // Backslash, x, two hex digits and the terminating null.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    out += escape;
}

/// Controls, line breaks and direction overrides; format characters that text needs (the
/// joiners of Indic scripts) are shown as they are.
bool unsafeToShow(UChar32 c) {
    const int8_t category = u_charType(c);
    return category == U_CONTROL_CHAR || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR ||
           u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL);
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(text.data(), i, length, c);
        // A negative value marks ill-formed UTF-8; the bytes the decoder stepped over are escaped
        // one by one.
        if (c < 0) {
            for (int32_t k = start; k < i; ++k) appendByte(out, static_cast<unsigned char>(text[k]));
        } else if (c == 0) {
            out += "\\0";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x80 && unsafeToShow(c)) {
            appendByte(out, static_cast<unsigned char>(c));
        } else if (unsafeToShow(c)) {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u{%04x}", static_cast<unsigned>(c));
            out += escape;
        } else {
            out.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
        }
    }
    return out;
}

}  // namespace engine
