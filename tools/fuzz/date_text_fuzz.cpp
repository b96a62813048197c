// libFuzzer target for the stored date text. A text either reads as a date that writes back as
// exactly the same text, or reads as the minimum date.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/DateText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto date = game::parseDateText(text)) {
        if (game::writeDateText(*date) != text) __builtin_trap();
    } else if (!(game::readDateText(text) == engine::DateTime{})) {
        __builtin_trap();
    }
    return 0;
}
