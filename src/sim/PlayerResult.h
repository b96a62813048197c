#pragma once
// What one simulated player did: the running totals at the end of every hour of play, and
// when it reached each milestone of the withdrawals (a tier within reach, a step, the queue). It crosses a pipe from
// the player's process as one line of text.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::sim {

/// Where cash and coins came from: the pop-up on top when the balance moved.
enum class Source { Merge, Slot, CheckIn, Gift, Lottery, Other, Count };
inline constexpr int kSources = static_cast<int>(Source::Count);
const char* sourceName(Source source);

enum class Metric {
    Merges,
    Cards2048,
    CashEarned,                           ///< first of kSources: cash by source, in currency units
    CoinsEarned = CashEarned + kSources,  ///< first of kSources: coins by source
    CashWithdrawn = CoinsEarned + kSources,
    RewardedAds,
    InterstitialAds,
    VideoCount,  ///< the game's stored count of rewarded videos watched
    StepVideos,  ///< the videos the withdrawal steps' video goals count
    Ltv,         ///< the game's stored simulated ad revenue
    CashBalance,
    CoinBalance,
    PlayHours,
    CalendarDays,
    Count
};
inline constexpr int kMetrics = static_cast<int>(Metric::Count);
/// Column names, in Metric order ("cash_slot", "ads_rewarded", ...).
const std::string& metricName(int metric);

using Sample = std::array<double, kMetrics>;

inline int cashMetric(Source s) { return static_cast<int>(Metric::CashEarned) + static_cast<int>(s); }
inline int coinMetric(Source s) { return static_cast<int>(Metric::CoinsEarned) + static_cast<int>(s); }

/// When a player first reached a milestone of the withdrawals.
struct Reached {
    double playHours = 0;
    double calendarDays = 0;
};

struct PlayerResult {
    uint64_t seed = 0;
    bool greedy = true;
    std::vector<Sample> hours;                    ///< totals at the end of hour 1, 2, ...; the last may be a part hour
    std::vector<std::optional<Reached>> reached;  ///< by milestones() index; missing at the end: not reached
    double startCash = 0;                         ///< the balance before the first session (the store may hold one)

    /// When milestone `index` was reached; null for not at all.
    const Reached* reachedAt(size_t index) const {
        return index < reached.size() && reached[index] ? &*reached[index] : nullptr;
    }

    std::string serialize() const;
    static std::optional<PlayerResult> parse(const std::string& line);
};

}  // namespace game::sim
