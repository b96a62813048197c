#pragma once
// The column sizes a shuffle deals into: after mixing, an empty column borrows one card from a
// neighbour that has two or more, so a shuffle rarely leaves a column empty.
#include <vector>

namespace game {

class ShuffleSizes {
public:
    /// Refills empty columns of the four `sizes` in column order: column 0 from column 1,
    /// column 3 from column 2, a middle column from its right neighbour, else its left one.
    static void refillEmptyColumns(std::vector<int>& sizes);
};

}  // namespace game
