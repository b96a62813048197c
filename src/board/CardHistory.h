#pragma once
// The card history string, the only stored form of the board: four columns in order, joined
// by "+", each listing its card values from the top, joined by "_" ("32_4+16_8_4+4_8_2+2").
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class CardHistory {
public:
    using Columns = std::array<std::vector<int>, 4>;

    static std::string format(const Columns& columns);

    /// The board a stored string holds, with what could not be kept. The stored string comes
    /// from disk and may be damaged: a piece that is not a card value, or a card beyond what a
    /// column can hold, is dropped and every other card is kept.
    struct Parsed {
        Columns columns;
        size_t droppedCount = 0;
        std::vector<std::string> droppedExamples;  ///< the first few, quoted and shortened

        /// One line naming what was dropped; empty when nothing was.
        std::string summary() const;
    };
    static Parsed parse(std::string_view text);

private:
    static void drop(Parsed& parsed, std::string_view where, std::string_view piece);
};

}  // namespace game
