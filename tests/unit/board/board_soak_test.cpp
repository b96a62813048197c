// Random play with overlapping gestures and restarts at any moment: the board never creates,
// loses or misplaces a card, and what is stored is what the player sees.
#include <gtest/gtest.h>

#include "automation/RandomPlay.h"

namespace {

TEST(BoardSoak, RandomGesturesAndRestartsKeepTheBoardWhole) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        game::automation::BoardAuditCounts counts;
        game::automation::RandomPlay play(seed, counts);
        for (int i = 0; i < 300; ++i) play.gesture();
        play.settle();
        std::string problems;
        for (const std::string& problem : counts.problems) problems += "\n  " + problem;
        EXPECT_EQ(counts.faults(), 0) << "seed " << seed << ", " << counts.settles << " rests, " << counts.restarts
                                      << " restarts:" << problems;
    }
}

}  // namespace
