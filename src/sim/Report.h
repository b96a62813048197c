#pragma once
// The run's report: every metric per hour of play and in total as the median, 10th and 90th
// percentile across players, and the play time and calendar days to each withdrawal tier, step
// and queue's end. It
// reads the same from the same results, byte for byte, whatever order the players ended in.
#include <iosfwd>
#include <string>
#include <vector>

#include "sim/Milestones.h"
#include "sim/PlayerPool.h"
#include "sim/PlayerResult.h"
#include "sim/SimOptions.h"

namespace game::sim {

struct Spread {
    double median = 0, p10 = 0, p90 = 0;
    /// The spread of `values` (linear between ranks); all 0 for none.
    static Spread of(std::vector<double> values);
};

struct MilestoneSpread {
    Milestone milestone{};
    int reached = 0;                 ///< players who reached it
    Spread playHours, calendarDays;  ///< over the players who reached it
};

class Report {
public:
    Report(const SimOptions& options, const PoolOutcome& outcome);

    /// The rows: hour 1, 2, ... then the total. `metric` indexes Metric.
    int hourRows() const { return static_cast<int>(hours_.size()); }
    const Spread& at(int hourRow, int metric) const {
        return hours_[static_cast<size_t>(hourRow)][static_cast<size_t>(metric)];
    }
    const Spread& total(int metric) const { return total_[static_cast<size_t>(metric)]; }

    void writeTable(std::ostream& out) const;
    void writeCsv(std::ostream& out) const;
    /// Per hour: the median of each player's rewarded and interstitial ads within that hour.
    void writeAdsPerHour(std::ostream& out) const;
    /// One row per withdrawal milestone; the spreads are empty for a milestone nobody reached.
    void writeMilestones(std::ostream& out) const;

private:
    SimOptions options_;
    PoolOutcome outcome_;
    std::vector<std::vector<Spread>> hours_;
    std::vector<Spread> total_;
    std::vector<MilestoneSpread> milestones_;
};

}  // namespace game::sim
