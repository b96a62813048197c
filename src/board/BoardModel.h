#pragma once
// The logical board: four columns of cards, top first, each card with an id that its picture
// on the screen follows. The rules change it at once, in the frame they act, so it is always a
// board the rules can reach; the animations only show the way there. It knows no scene.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/CardHistory.h"

namespace game {

using CardId = uint32_t;

struct BoardCard {
    CardId id = 0;
    int value = 0;
};

/// Where a card lies: its column and its index from the top.
struct BoardPlace {
    int column = 0;
    int index = 0;
};

class BoardModel {
public:
    using Column = std::vector<BoardCard>;
    static constexpr int kColumns = BoardGeometry::kColumns;
    using Sizes = std::array<int, kColumns>;

    static bool validColumn(int k) { return k >= 0 && k < kColumns; }

    const Column& column(int k) const { return columns_[static_cast<size_t>(k)]; }
    std::vector<int> values(int k) const;
    CardHistory::Columns allValues() const;
    Sizes sizes() const;
    int cardCount() const;
    std::optional<BoardPlace> find(CardId id) const;

    /// The board's one acceptance rule: `count` cards, the first of them of `value`, join
    /// column `k` when it has room for all of them, or when they fill it to seven onto an
    /// equal last card, which the first of them then merges with.
    bool canTake(int k, int value, int count) const;
    /// Whether the card at `card` and the cards below it may go to column `to`; onto its own
    /// column a stack always may, and stays as it is.
    bool canMoveStack(BoardPlace card, int to) const;

    /// A new card at the end of column `k`, unless the column refuses it.
    std::optional<CardId> add(int k, int value);
    /// Moves the card at `card` and the cards below it to the end of column `to`; false, and
    /// nothing changes, when the column refuses them.
    bool moveStack(BoardPlace card, int to);

    struct Merge {
        CardId kept = 0;
        CardId absorbed = 0;
        int value = 0;      ///< the kept card's doubled value
        bool left = false;  ///< it reached 2048 and left the board
    };
    /// Merges the card at `upper` with the equal card below it: that one goes, this one
    /// doubles, and leaves the board too when it reaches 2048.
    Merge merge(BoardPlace upper);

    /// Empties the board and returns its cards, column by column, top first.
    std::vector<BoardCard> takeAll();
    /// Deals `cards` out in order: the first sizes[0] to column 0, the next sizes[1] to
    /// column 1, the next sizes[2] to column 2 and the rest to column 3.
    void dealOut(const std::vector<BoardCard>& cards, const Sizes& sizes);
    /// Replaces the board with exactly these cards (a restore), each with a new id.
    void restore(const CardHistory::Columns& columns);

private:
    Column& columnAt(int k) { return columns_[static_cast<size_t>(k)]; }

    std::array<Column, kColumns> columns_;
    CardId nextId_ = 1;
};

}  // namespace game
