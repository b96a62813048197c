#pragma once
// A player that taps at random, but only on what is there: the board's moves, keys and the
// main screen's buttons when no panel is open, the controls of the top-most panel when one is,
// the ad on the screen when one plays. It reads the game's last `dump`.
#include <random>
#include <set>
#include <string>
#include <vector>

#include "automation/JsonText.h"

namespace killsweep {

class RandomBot {
public:
    explicit RandomBot(uint32_t seed) : random_(seed) {}

    /// Options of a new run on `dataDir`: the platform it plays as, most often the phone whose
    /// simulated ad network shows ads that are played to their end, closed early or fail; and
    /// sometimes settings that attribute the install to a network, whose withdrawal steps
    /// ask for videos.
    std::vector<std::string> runOptions(const std::string& dataDir);
    /// Lines that start a run: through the loading scene, and sometimes past the guide.
    std::string firstMoves();
    /// The script lines of the next move, ending with a wait of up to `maxWaitSeconds`.
    std::string nextMove(const game::automation::Json& dump, double maxWaitSeconds);

private:
    /// Which kinds of ad are on the screen: a request stays pending while its ad plays.
    void noteAds(const game::automation::Json& dump);
    std::string adMove();
    std::string boardMove(const game::automation::Json& dump);
    std::string keyMove();
    std::string panelMove(const game::automation::Json& dump, const std::string& panel);
    std::string accountEntry(const std::string& panel);
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    template <class List>
    const auto& pick(const List& list) {
        return list[static_cast<size_t>(below(static_cast<int>(std::size(list))))];
    }

    std::mt19937 random_;
    std::string platform_ = "desktop";
    std::set<std::string> adsOnScreen_;
};

}  // namespace killsweep
