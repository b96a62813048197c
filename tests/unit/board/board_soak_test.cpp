// Random play with overlapping gestures and restarts at any moment: the board never creates,
// loses or misplaces a card, and what is stored is what the player sees. bench/board_soak_bench
// plays the same for 100,000 gestures.
#include <gtest/gtest.h>

#include "automation/RandomPlay.h"

namespace {

class BoardSoak : public ::testing::TestWithParam<uint64_t> {};

TEST_P(BoardSoak, RandomGesturesAndRestartsKeepTheBoardWhole) {
    game::automation::BoardAuditCounts counts;
    game::automation::RandomPlay play(GetParam(), counts);
    for (int i = 0; i < 400; ++i) play.gesture();
    play.settle();
    std::string problems;
    for (const std::string& problem : counts.problems) problems += "\n  " + problem;
    EXPECT_EQ(counts.faults(), 0) << counts.settles << " rests, " << counts.restarts << " restarts:" << problems;
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardSoak, ::testing::Range<uint64_t>(1, 25));

}  // namespace
