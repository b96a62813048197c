/*
 * Turns the per-player results of one run into medians and 10th and 90th percentiles, and prints
 * them as a table, two CSV forms and a data file of ads per hour. The constructor reduces the
 * samples once into hours_, total_ and milestones_, which the writers then read. Earned sums and
 * ads within an hour are worked out again from the kept outcome_, because they must be computed
 * for each player before a median is taken. Samples are treated as running totals: the last one is
 * a player's total, and the difference of two neighbours is one hour's share.
 */
#include "sim/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>

namespace game::sim {

namespace {

// The pattern must hold exactly one conversion for a double. Text beyond 63 characters is cut, not
// written past the buffer.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

/// Fixed decimals so the CSV is the same text on every run.
std::string number(double value) { return format("%.4f", value); }

// With "%.0f", a median of 12, p10 of 8 and p90 of 15 read "12 [8-15]".
std::string spreadText(const Spread& s, const char* pattern) {
    return format(pattern, s.median) + " [" + format(pattern, s.p10) + "-" + format(pattern, s.p90) + "]";
}

// Adds up one player's sources before any median, since medians do not add. If three players earn
// (3, 0), (0, 3) and (0, 0) from two sources, each source's median is 0 while the median of the
// sums is 3.
double cashEarned(const Sample& s) {
    double sum = 0;
    for (int i = 0; i < kSources; ++i) sum += s[static_cast<size_t>(cashMetric(Source(i)))];
    return sum;
}

double coinsEarned(const Sample& s) {
    double sum = 0;
    for (int i = 0; i < kSources; ++i) sum += s[static_cast<size_t>(coinMetric(Source(i)))];
    return sum;
}

/// The row's hour: whole hours as 1, 2, ...; a last part hour as its length, e.g. 2.5.
std::string hourLabel(const std::vector<Spread>& row) {
    // Rounding to hundredths first hides small overshoots of the clock: 1.0003 becomes 1 and
    // 2.4996 becomes 2.5. "%g" then drops the trailing zeros.
    return format("%g", std::round(row[static_cast<size_t>(Metric::PlayHours)].median * 100) / 100);
}

}  // namespace

// Takes its own copy because it sorts. The empty case has to leave first, as size() - 1 would wrap
// around below.
Spread Spread::of(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    // Places quantile q at q * (n - 1) among the sorted values and interpolates between its
    // neighbours. For 10, 20, 30, 40, 50 the 0.1 quantile sits at 0.4 and gives 14, and the 0.9
    // quantile sits at 3.6 and gives 46.
    auto rank = [&values](double q) {
        const double at = q * static_cast<double>(values.size() - 1);
        const size_t low = static_cast<size_t>(std::floor(at));
        // The cap keeps the upper neighbour in range at the last rank; a single value is then its
        // own median, p10 and p90.
        const size_t high = std::min(low + 1, values.size() - 1);
        return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
    };
    // The order follows the fields of Spread: median, p10, p90.
    return {rank(0.5), rank(0.1), rank(0.9)};
}

Report::Report(const SimOptions& options, const PoolOutcome& outcome) : options_(options), outcome_(outcome) {
    size_t rows = 0;
    for (const PlayerResult& player : outcome.results) rows = std::max(rows, player.hours.size());
    // `pick` returns the sample to use for a player, or null to leave that player out, so a
    // missing sample shrinks the group and is not counted as 0. Spread::of sorts the values, which
    // makes the order of the players irrelevant.
    auto spreadOf = [&](auto pick) {
        std::vector<Spread> row;
        for (int m = 0; m < kMetrics; ++m) {
            std::vector<double> values;
            for (const PlayerResult& player : outcome.results)
                if (const Sample* s = pick(player)) values.push_back((*s)[static_cast<size_t>(m)]);
            row.push_back(Spread::of(values));
        }
        return row;
    };
    // There are as many rows as the longest player has samples. With players of 3 and 2 samples,
    // the third row is drawn from the first player alone.
    for (size_t h = 0; h < rows; ++h)
        hours_.push_back(spreadOf([h](const PlayerResult& p) { return h < p.hours.size() ? &p.hours[h] : nullptr; }));
    // Players who ended at different hours all count here, each with their own last sample.
    total_ = spreadOf([](const PlayerResult& p) { return p.hours.empty() ? nullptr : &p.hours.back(); });
    // The position in sim::milestones() is also the key for reachedAt, so both must keep the same
    // order.
    for (size_t m = 0; m < sim::milestones().size(); ++m) {
        MilestoneSpread spread;
        spread.milestone = sim::milestones()[m];
        std::vector<double> hoursTaken, days;
        for (const PlayerResult& player : outcome.results)
            if (const Reached* at = player.reachedAt(m)) {
                ++spread.reached;
                hoursTaken.push_back(at->playHours);
                days.push_back(at->calendarDays);
            }
        spread.playHours = Spread::of(hoursTaken);
        spread.calendarDays = Spread::of(days);
        milestones_.push_back(spread);
    }
}

void Report::writeTable(std::ostream& out) const {
    // The player count is the number of results, not the number asked for in the options.
    out << "cardmerge-sim: " << outcome_.results.size() << " players x " << format("%g", options_.hours) << " h, bot "
        << botSkillName(options_.bot) << ", videos " << format("%g", options_.videoShare) << ", "
        << (options_.platform == platform::RuntimePlatform::Android ? "android" : "desktop") << ", "
        << (options_.fromAdNetwork ? "network" : "organic") << " install, " << options_.language << ", seed "
        << options_.seed << "\n";
    out << "median [p10-p90] across players, totals at the end of each hour of play\n\n";
    // One buffer serves the heading, the rows and the later sections, so each text has to be
    // streamed out before the next is formatted.
    char line[512];
    std::snprintf(line, sizeof line, "%-6s %-22s %-16s %-28s %-22s %-20s %-20s %-24s\n", "hour", "merges", "2048 cards",
                  "cash earned", "coins earned", "rewarded ads", "interstitials", "LTV");
    out << line;
    auto row = [&](const std::string& label, const std::vector<Spread>& s, double cash, double coins) {
        std::snprintf(line, sizeof line, "%-6s %-22s %-16s %-28s %-22s %-20s %-20s %-24s\n", label.c_str(),
                      spreadText(s[static_cast<size_t>(Metric::Merges)], "%.0f").c_str(),
                      spreadText(s[static_cast<size_t>(Metric::Cards2048)], "%.0f").c_str(),
                      format("%.2f", cash).c_str(), format("%.0f", coins).c_str(),
                      spreadText(s[static_cast<size_t>(Metric::RewardedAds)], "%.0f").c_str(),
                      spreadText(s[static_cast<size_t>(Metric::InterstitialAds)], "%.0f").c_str(),
                      spreadText(s[static_cast<size_t>(Metric::Ltv)], "%.3f").c_str());
        out << line;
    };
    // Earned cash and coins are the medians of each player's sum over sources.
    auto earned = [&](size_t h, auto sum) {
        // Leaves out the same short players as the constructor does, so these medians cover the
        // same group as the rest of the row.
        std::vector<double> values;
        for (const PlayerResult& p : outcome_.results)
            if (h < p.hours.size()) values.push_back(sum(p.hours[h]));
        return Spread::of(values).median;
    };
    for (size_t h = 0; h < hours_.size(); ++h)
        row(hourLabel(hours_[h]), hours_[h], earned(h, cashEarned), earned(h, coinsEarned));
    out << "\ncash and coins earned by source (totals)\n";
    for (int s = 0; s < kSources; ++s) {
        std::snprintf(line, sizeof line, "  %-8s cash %-28s coins %s\n", sourceName(Source(s)),
                      spreadText(total(cashMetric(Source(s))), "%.2f").c_str(),
                      spreadText(total(coinMetric(Source(s))), "%.0f").c_str());
        out << line;
    }
    out << "  withdrawn cash " << spreadText(total(static_cast<int>(Metric::CashWithdrawn)), "%.2f") << "\n";
    out << "\nwithdrawals: when the balance reached each tier, and each step and queue's end of the tier 0 request\n";
    // Starts empty so that the first milestone always prints its panel's heading. Later headings
    // appear only when the panel changes, so the milestones need to be grouped by panel.
    std::optional<Milestone::Panel> panel;
    for (const MilestoneSpread& m : milestones_) {
        if (m.milestone.panel != panel) {
            panel = m.milestone.panel;
            out << (*panel == Milestone::Panel::Cash ? "  cash (PopMoneyPanel)\n"
                                                     : "  cards of 2048 (PopMoneyPanel2)\n");
        }
        // No newline yet: the spreads may still follow on the same line.
        std::snprintf(line, sizeof line, "    %-34s reached by %3d of %zu",
                      m.milestone.caption(options_.fromAdNetwork).c_str(), m.reached, outcome_.results.size());
        out << line;
        // The spreads of a milestone nobody reached are all 0 and would read as reached at once.
        if (m.reached > 0)
            out << "; play hours " << spreadText(m.playHours, "%.2f") << "; calendar days "
                << spreadText(m.calendarDays, "%.0f");
        out << "\n";
    }
    for (const PlayerFailure& failure : outcome_.failures)
        out << "\nplayer with seed " << failure.seed << " failed: " << failure.reason << "\n";
}

void Report::writeCsv(std::ostream& out) const {
    out << "hour";
    for (int m = 0; m < kMetrics; ++m)
        for (const char* part : {"_median", "_p10", "_p90"}) out << ',' << metricName(m) << part;
    out << '\n';
    // Writes median, p10 and p90 for each metric in index order, which has to match the column
    // names above.
    auto row = [&](const std::string& label, const std::vector<Spread>& spreads) {
        out << label;
        for (const Spread& s : spreads) out << ',' << number(s.median) << ',' << number(s.p10) << ',' << number(s.p90);
        out << '\n';
    };
    for (size_t h = 0; h < hours_.size(); ++h) row(hourLabel(hours_[h]), hours_[h]);
    row("total", total_);
}

void Report::writeAdsPerHour(std::ostream& out) const {
    // gnuplot skips lines that start with '#', so the heading can stay in the data.
    out << "# hour rewarded interstitial\n";
    for (size_t h = 0; h < hours_.size(); ++h) {
        // Subtracts the previous running total for each player before taking the median: 4 ads
        // after hour 1 and 9 after hour 2 make 5 within hour 2. The first hour has nothing to
        // subtract.
        auto within = [&](Metric metric) {
            std::vector<double> values;
            for (const PlayerResult& p : outcome_.results)
                if (h < p.hours.size())
                    values.push_back(p.hours[h][static_cast<size_t>(metric)] -
                                     (h ? p.hours[h - 1][static_cast<size_t>(metric)] : 0));
            return Spread::of(values).median;
        };
        out << hourLabel(hours_[h]) << ' ' << number(within(Metric::RewardedAds)) << ' '
            << number(within(Metric::InterstitialAds)) << '\n';
    }
}

void Report::writeMilestones(std::ostream& out) const {
    out << "milestone,what,reached,players,play_hours_median,play_hours_p10,play_hours_p90,calendar_days_median,"
           "calendar_days_p10,calendar_days_p90\n";
    for (const MilestoneSpread& m : milestones_) {
        out << m.milestone.name() << ',' << m.milestone.caption(options_.fromAdNetwork) << ',' << m.reached << ','
            << outcome_.results.size();
        // Unreached milestones get empty fields, not zeros, and the row still has its ten columns.
        for (const Spread* s : {&m.playHours, &m.calendarDays})
            for (double value : {s->median, s->p10, s->p90}) out << ',' << (m.reached > 0 ? number(value) : "");
        out << '\n';
    }
}

}  // namespace game::sim
