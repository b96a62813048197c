/*
 * Looks values up in the table and draws new ones from a window that follows the highest card.
 */
#include "board/CardValues.h"

#include <algorithm>

#include "engine/Random.h"

namespace game {

int CardValues::indexOf(int value) {
    for (size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i] == value) return static_cast<int>(i);
    return -1;
}

CardValues::Range CardValues::dealRange(int maxCardNo) {
    const int a = std::max(indexOf(maxCardNo), 0);  // 0 also before the first merge of a run
    // For 2048 the index is 10 and the range [3, 7), giving 16 to 128; for 16 the index is 3 and
    // the range [0, 2), giving 2 or 4.
    const int lo = std::max(a - 7, 0);
    const int hi = a - 3 > 1 ? std::min(a - 3, 10) : 2;
    return {lo, hi};
}

int CardValues::randomValue(int maxCardNo, engine::Random& random) {
    const Range range = dealRange(maxCardNo);
    return kTable[static_cast<size_t>(random.range(range.lo, range.hi))];
}

}  // namespace game
