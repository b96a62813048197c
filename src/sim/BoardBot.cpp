/*
 * Builds the full list of candidate moves for a board, shuffles it and, for the greedy player,
 * sorts it by a score that looks one move ahead. The random player gets the shuffled list as it
 * is.
 */
#include "sim/BoardBot.h"

#include <algorithm>

namespace game::sim {

namespace {

// Legality is not checked here. Four columns of three cards give 4 drops, 12 x 3 = 36 stack moves
// and one deal, 41 in all; an empty column offers no stack but is still a target.
std::vector<BoardMove> everyMove(const std::vector<std::vector<int>>& columns) {
    std::vector<BoardMove> moves;
    const int count = static_cast<int>(columns.size());
    for (int k = 0; k < count; ++k) moves.push_back({BoardMove::Kind::DropDraw, k});
    for (int k = 0; k < count; ++k)
        for (int i = 0; i < static_cast<int>(columns[static_cast<size_t>(k)].size()); ++i)
            for (int t = 0; t < count; ++t)
                if (t != k) moves.push_back({BoardMove::Kind::MoveStack, k, i, t});
    moves.push_back({BoardMove::Kind::Deal});
    return moves;
}

int lastOf(const std::vector<int>& column) { return column.empty() ? 0 : column.back(); }

}  // namespace

// With a draw of 8, a column ending in 8 scores 40, {64, 32} scores 20 - 2 = 18, an empty one 15
// and {4} 5 - 1 = 4. Long columns lose points, so dropping on a smaller card in a column of six
// scores -1, below a deal.
int BoardBot::greedyScore(const BoardMove& move, const std::vector<std::vector<int>>& columns, int draw) {
    switch (move.kind) {
        case BoardMove::Kind::DropDraw: {
            const std::vector<int>& column = columns[static_cast<size_t>(move.column)];
            if (lastOf(column) == draw) return 40;
            if (lastOf(column) > draw) return 20 - static_cast<int>(column.size());
            return column.empty() ? 15 : 5 - static_cast<int>(column.size());
        }
        case BoardMove::Kind::MoveStack: {
            const int value = columns[static_cast<size_t>(move.column)][static_cast<size_t>(move.card)];
            // Only a stack that lands on its equal is worth moving; any other move just shuffles.
            return lastOf(columns[static_cast<size_t>(move.target)]) == value ? 50 : -100;
        }
        case BoardMove::Kind::Deal: return 0;
    }
    return 0;
}

std::vector<BoardMove> BoardBot::rank(const std::vector<std::vector<int>>& columns, int draw,
                                      engine::Random& random) const {
    std::vector<BoardMove> moves = everyMove(columns);
    // A fair shuffle first, so equal scores (and the random player) pick among equals evenly.
    for (int i = static_cast<int>(moves.size()) - 1; i > 0; --i)
        std::swap(moves[static_cast<size_t>(i)], moves[static_cast<size_t>(random.range(0, i + 1))]);
    if (greedy_)
        std::stable_sort(moves.begin(), moves.end(), [&](const BoardMove& a, const BoardMove& b) {
            // The comparison must stay strict: with >= equal scores would break the ordering
            // std::stable_sort requires.
            return greedyScore(a, columns, draw) > greedyScore(b, columns, draw);
        });
    return moves;
}

}  // namespace game::sim
