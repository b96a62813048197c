#pragma once
// A player that taps at random, but only on what is there: the board's moves when no panel is
// open, the controls of the top-most panel when one is. It reads the game's last `dump`.
#include <random>
#include <string>

#include "automation/JsonText.h"

namespace killsweep {

class RandomBot {
public:
    explicit RandomBot(uint32_t seed) : random_(seed) {}

    /// The script lines of the next move, ending with a wait of up to `maxWaitSeconds`.
    std::string nextMove(const game::automation::Json& dump, double maxWaitSeconds);
    /// Lines that start a run: through the loading scene, and sometimes past the guide.
    std::string firstMoves();

private:
    std::string boardMove(const game::automation::Json& dump);
    std::string panelMove(const std::string& panel);
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::mt19937 random_;
};

}  // namespace killsweep
