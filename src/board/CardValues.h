#pragma once
// The ladder of card values, 2 to 2048, and the rule that picks the value of a new card.
#include <array>

namespace engine {
class Random;
}

namespace game {

class CardValues {
public:
    static constexpr std::array<int, 11> kTable{2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};
    static constexpr int kMax = 2048;

    /// Index of `value` in the table, or -1.
    static int indexOf(int value);
    static bool isCardValue(int value) { return indexOf(value) >= 0; }

    /// Table indexes [lo, hi) a new card may take while `maxCardNo` is the highest card made.
    struct Range {
        int lo;
        int hi;
    };
    static Range dealRange(int maxCardNo);
    /// A value drawn uniformly from the deal range.
    static int randomValue(int maxCardNo, engine::Random& random);
};

}  // namespace game
