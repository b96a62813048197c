// libFuzzer target for the stored board text. Whatever the text, the kept board holds only card
// values, at most seven cards a column, and writes back as a text that reads as the same board.
// Build by hand with clang:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//       tools/fuzz/card_history_fuzz.cpp src/board/CardHistory.cpp src/board/CardValues.cpp src/engine/Random.cpp \
//       -o card_history_fuzz
//   ./card_history_fuzz -max_len=4096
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
