/*
 * Appends JSON text to one string while the caller walks its data. Keys and values pass through
 * beforeValue, which places the commas from two pieces of state: a stack with a flag for each open
 * container, and a flag that is set between a key and its value. The caller must pair each begin
 * with its end and write a key before each value in an object.
 */
#include "automation/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace game::automation {

// For {"a":1,"b":2} the key a finds the flag false and sets it, the value 1 only clears afterKey_,
// and the key b finds the flag true and writes the comma. At the top level the stack is empty and
// no comma is written.
void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasElement_.empty()) {
        if (hasElement_.back()) out_ += ',';
        hasElement_.back() = true;
    }
}

JsonWriter& JsonWriter::beginObject() {
    // Must run before the push: it marks the new object as an element of its parent, and after the
    // push it would mark the new object itself as filled.
    beforeValue();
    out_ += '{';
    hasElement_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    hasElement_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    hasElement_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    hasElement_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    // The comma belongs before the key, so the key takes the element's turn and afterKey_ makes
    // the value skip its own.
    beforeValue();
    writeString(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    beforeValue();
    writeString(text);
    return *this;
}

JsonWriter& JsonWriter::value(int64_t number) {
    beforeValue();
    out_ += std::to_string(number);
    return *this;
}

namespace {
template <class Float>
void appendNumber(std::string& out, Float number) {
    // to_chars would write inf or nan, which JSON does not have.
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // The shortest form of a double takes at most 24 characters, so the buffer is large enough and
    // the result needs no error check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, result.ptr);
}

/// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not one.
size_t utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // 0xc0 and 0xc1 could only start overlong forms, and bytes above 0xf4 lead past U+10FFFF.
    // Continuation bytes cannot start a sequence either, so all these give 0.
    const size_t length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3
                          : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
    if (length == 0) return 0;
    // The mask is 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4. For the bytes c3 a9 the lead gives 3,
    // and the loop makes (3 << 6) | 0x29 = 0xe9.
    uint32_t code = lead & (0x7f >> length);  // the payload bits of the lead byte
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3f);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not text.
    const uint32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < minimum || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return 0;
    return length;
}
}  // namespace

JsonWriter& JsonWriter::value(double number) {
    beforeValue();
    appendNumber(out_, number);
    return *this;
}

JsonWriter& JsonWriter::value(float number) {
    beforeValue();
    appendNumber(out_, number);  // shortest form of the float itself: 0.1f prints as 0.1
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    beforeValue();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    out_ += "null";
    return *this;
}

void JsonWriter::writeString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Bytes that are not UTF-8 (a script may store any) become U+FFFD, so the line
            // stays valid JSON.
            const size_t length = utf8SequenceLength(text.substr(i));
            // Only one byte is skipped, so the next one is tried as a new start: a cut-off e2 82
            // before the letter A gives two replacements and keeps the A.
            if (length == 0) {
                out_ += "\\ufffd";
                ++i;
            } else {
                out_.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    out_ += "\\u00";
                    out_ += kHex[c >> 4];
                    out_ += kHex[c & 0xf];
                } else {
                    out_ += static_cast<char>(c);
                }
        }
        ++i;
    }
    out_ += '"';
}

}  // namespace game::automation
