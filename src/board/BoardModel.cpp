/*
 * Holds the cards of each column as ids and values and applies the rules for adding, moving and
 * merging them. canTake is the central check: add uses it directly and moveStack through
 * canMoveStack, so a refused change leaves the board as it was. merge, dealOut and restore do not
 * consult it and rely on their callers. A shuffle can be built from takeAll followed by dealOut,
 * which keeps the card ids.
 */
#include "board/BoardModel.h"

#include <algorithm>
#include <numeric>

#include "board/CardValues.h"

namespace game {

namespace {
constexpr int kCapacity = BoardGeometry::kColumnCapacity;
}

// An invalid column gives an empty list, the same as a column without cards.
std::vector<int> BoardModel::values(int k) const {
    std::vector<int> out;
    if (!validColumn(k)) return out;
    for (const BoardCard& card : column(k)) out.push_back(card.value);
    return out;
}

CardHistory::Columns BoardModel::allValues() const {
    CardHistory::Columns out;
    for (int k = 0; k < kColumns; ++k) out[static_cast<size_t>(k)] = values(k);
    return out;
}

BoardModel::Sizes BoardModel::sizes() const {
    Sizes out{};
    for (int k = 0; k < kColumns; ++k) out[static_cast<size_t>(k)] = static_cast<int>(column(k).size());
    return out;
}

int BoardModel::cardCount() const {
    const Sizes all = sizes();
    return std::accumulate(all.begin(), all.end(), 0);
}

std::optional<BoardPlace> BoardModel::find(CardId id) const {
    for (int k = 0; k < kColumns; ++k)
        for (size_t i = 0; i < column(k).size(); ++i)
            if (column(k)[i].id == id) return BoardPlace{k, static_cast<int>(i)};
    return std::nullopt;
}

// The value is that of the first arriving card, the one that lands against the column's last card.
// Up to 6 cards fit freely. A total of 7 is allowed only if those two values match: 5 held plus 2
// arriving passes when they do, while 8 in total never does. Testing held first keeps back() off
// an empty column.
bool BoardModel::canTake(int k, int value, int count) const {
    if (!validColumn(k) || count < 1) return false;
    const Column& target = column(k);
    const int held = static_cast<int>(target.size());
    if (held + count <= kCapacity) return true;
    return held + count == kCapacity + 1 && held > 0 && target.back().value == value;
}

bool BoardModel::canMoveStack(BoardPlace card, int to) const {
    if (!validColumn(card.column) || card.index < 0 || card.index >= static_cast<int>(column(card.column).size()))
        return false;
    // A stack put back on its own column is allowed even when that column is full, as its size
    // does not change.
    if (card.column == to) return true;
    const Column& from = column(card.column);
    // The card takes all cards after it along: index 3 in a column of 5 moves 2 cards.
    const int count = static_cast<int>(from.size()) - card.index;
    return canTake(to, from[static_cast<size_t>(card.index)].value, count);
}

std::optional<CardId> BoardModel::add(int k, int value) {
    if (!canTake(k, value, 1)) return std::nullopt;
    // The id is drawn only after the check, so a refused add uses none up.
    const CardId id = nextId_++;
    columnAt(k).push_back({id, value});
    return id;
}

bool BoardModel::moveStack(BoardPlace card, int to) {
    if (!canMoveStack(card, to)) return false;
    // Leaving early matters, because inserting a column's own range into itself would invalidate
    // the iterators used below.
    if (card.column == to) return true;
    Column& from = columnAt(card.column);
    const auto first = from.begin() + card.index;
    columnAt(to).insert(columnAt(to).end(), first, from.end());
    from.erase(first, from.end());
    return true;
}

// A card must follow the upper one, since index + 1 is read unchecked. The upper card keeps its id
// and doubles, capped at kMax: an 8 becomes 16 while that is below the cap. A card that reaches
// kMax leaves the column too, and left reports it.
BoardModel::Merge BoardModel::merge(BoardPlace upper) {
    Column& c = columnAt(upper.column);
    const auto at = static_cast<size_t>(upper.index);
    BoardCard& kept = c[at];
    // Both ids are copied before the erase, which removes the lower card.
    Merge merge{kept.id, c[at + 1].id, std::min(kept.value * 2, CardValues::kMax), false};
    c.erase(c.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    kept.value = merge.value;
    if (merge.value == CardValues::kMax) {
        merge.left = true;
        c.erase(c.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return merge;
}

std::vector<BoardCard> BoardModel::takeAll() {
    std::vector<BoardCard> all;
    for (Column& c : columns_) {
        all.insert(all.end(), c.begin(), c.end());
        c.clear();
    }
    return all;
}

// Cards go out in order, appended to what the columns hold. Negative sizes count as 0, and the
// last column takes the remainder so that no card is lost: 10 cards with sizes 2, 3, 1, 1 are
// dealt as 2, 3, 1, 4.
void BoardModel::dealOut(const std::vector<BoardCard>& cards, const Sizes& sizes) {
    size_t next = 0;
    for (int k = 0; k < kColumns; ++k) {
        const bool last = k == kColumns - 1;
        const size_t left = cards.size() - next;
        const size_t take =
            last ? left : std::min(static_cast<size_t>(std::max(sizes[static_cast<size_t>(k)], 0)), left);
        columnAt(k).insert(columnAt(k).end(), cards.begin() + static_cast<std::ptrdiff_t>(next),
                           cards.begin() + static_cast<std::ptrdiff_t>(next + take));
        next += take;
    }
}

// Only values are given, so each card gets a new id, and ids from before the restore are no longer
// found.
void BoardModel::restore(const CardHistory::Columns& columns) {
    for (int k = 0; k < kColumns; ++k) {
        Column& c = columnAt(k);
        c.clear();
        for (int value : columns[static_cast<size_t>(k)]) c.push_back({nextId_++, value});
    }
}

}  // namespace game
