// A pass over rows shared among threads: every row is run exactly once, each part by one
// thread at a time, however the rows divide, and pass after pass in quick succession.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/media/RowWorkers.h"

namespace {
using platform::media::RowWorkers;

TEST(RowWorkers, EveryRowIsRunOnceAndEachPartByOneThreadAtATime) {
    struct Case {
        int parts, rows;
    };
    for (const Case c : {Case{4, 64}, Case{4, 3}, Case{3, 1000}, Case{1, 17}, Case{0, 5}}) {
        SCOPED_TRACE(::testing::Message() << c.parts << " parts, " << c.rows << " rows");
        RowWorkers workers(c.parts);
        ASSERT_GE(workers.parts(), 1);
        std::vector<std::atomic<int>> runs(static_cast<size_t>(c.rows));
        std::vector<std::atomic<int>> inPart(static_cast<size_t>(workers.parts()));
        std::atomic<bool> shared{false};
        // Many passes back to back: a worker still finishing one meets the next.
        for (int pass = 0; pass < 300; ++pass)
            workers.run(c.rows, [&](int part, int first, int count) {
                if (inPart[static_cast<size_t>(part)]++ != 0) shared = true;
                for (int row = first; row < first + count; ++row) ++runs[static_cast<size_t>(row)];
                --inPart[static_cast<size_t>(part)];
            });
        EXPECT_FALSE(shared) << "two threads ran one part at once";
        for (int row = 0; row < c.rows; ++row) EXPECT_EQ(runs[static_cast<size_t>(row)], 300) << "row " << row;
    }
}

}  // namespace
