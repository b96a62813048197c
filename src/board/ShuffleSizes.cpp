#include "board/ShuffleSizes.h"

namespace game {

namespace {
/// Moves one card from column `from` to column `to` when `from` can spare it.
bool borrow(std::vector<int>& sizes, int from, int to) {
    if (sizes[from] < 2) return false;
    --sizes[from];
    ++sizes[to];
    return true;
}
}  // namespace

void ShuffleSizes::refillEmptyColumns(std::vector<int>& sizes) {
    if (sizes.size() != 4) return;
    const int last = 3;
    for (int i = 0; i <= last; ++i) {
        if (sizes[i] != 0) continue;
        if (i == 0) borrow(sizes, 1, 0);
        else if (i == last) borrow(sizes, 2, last);
        else if (!borrow(sizes, i + 1, i)) borrow(sizes, i - 1, i);
    }
}

}  // namespace game
