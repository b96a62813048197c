#pragma once
// How a simulated player picks its next move from what the board shows. It only ranks moves;
// the game decides which are legal, and the player tries the next one when a move is refused.
#include <vector>

#include "engine/Random.h"

namespace game::sim {

struct BoardMove {
    enum class Kind { DropDraw, MoveStack, Deal };
    Kind kind = Kind::Deal;
    int column = 0;  ///< drop: the column; move: the column the cards come from
    int card = 0;    ///< move: index of the card in its column, top first
    int target = 0;  ///< move: the column the cards go to

    bool operator==(const BoardMove&) const = default;
};

class BoardBot {
public:
    explicit BoardBot(bool greedy) : greedy_(greedy) {}

    /// Every move worth a try, best first. `columns` holds card values, top first.
    std::vector<BoardMove> rank(const std::vector<std::vector<int>>& columns, int draw, engine::Random& random) const;

private:
    /// Higher is better: a move that merges at once beats one that builds a falling column.
    static int greedyScore(const BoardMove& move, const std::vector<std::vector<int>>& columns, int draw);

    bool greedy_;
};

}  // namespace game::sim
