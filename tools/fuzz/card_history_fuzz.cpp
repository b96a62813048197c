// libFuzzer target for the stored board text. Whatever the text, the kept board holds only card
// values, at most seven cards a column, and writes back as a text that reads as the same board.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/CardHistory.h"
#include "board/CardValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::CardHistory::Parsed parsed = game::CardHistory::parse(text);
    for (const auto& column : parsed.columns) {
        if (column.size() > 7) __builtin_trap();
        for (int value : column)
            if (!game::CardValues::isCardValue(value)) __builtin_trap();
    }
    const game::CardHistory::Parsed again = game::CardHistory::parse(game::CardHistory::format(parsed.columns));
    if (again.columns != parsed.columns || again.droppedCount != 0) __builtin_trap();
    return 0;
}
