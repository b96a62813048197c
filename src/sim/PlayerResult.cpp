/*
 * Names the report's sources and metrics, and turns a PlayerResult into one line of text and back.
 * serialize and parse mirror each other field by field, and each list is preceded by its count, so
 * a change to one method needs the same change in the other.
 */
#include "sim/PlayerResult.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

namespace game::sim {

// The enum value is the index, so the names must keep the order of Source; Count has none.
const char* sourceName(Source source) {
    static constexpr const char* names[kSources] = {"merge", "slot", "checkin", "gift", "lottery", "other"};
    return names[static_cast<int>(source)];
}

const std::string& metricName(int metric) {
    // The place in this list is the Metric value: cash by source fills 2 to 7, coins 8 to 13, and
    // the rest follow from 14. A new metric needs its name at the same place as in the enum.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"merges", "cards_2048"};
        for (int s = 0; s < kSources; ++s) all.push_back(std::string("cash_") + sourceName(Source(s)));
        for (int s = 0; s < kSources; ++s) all.push_back(std::string("coins_") + sourceName(Source(s)));
        for (const char* name : {"cash_withdrawn", "ads_rewarded", "ads_interstitial", "videos", "step_videos", "ltv",
                                 "cash_balance", "coin_balance", "play_hours", "calendar_days"})
            all.push_back(name);
        return all;
    }();
    return names[static_cast<size_t>(metric)];
}

// Numbers are written with %.17g so they come back exactly: the report must not depend on
// which process played a player.
std::string PlayerResult::serialize() const {
    std::ostringstream out;
    char number[40];
    auto put = [&](double value) {
        std::snprintf(number, sizeof number, " %.17g", value);
        out << number;
    };
    out << "result " << seed << ' ' << (greedy ? 1 : 0) << ' ';
    put(startCash);
    out << ' ' << hours.size();
    for (const Sample& sample : hours)
        for (double value : sample) put(value);
    out << ' ' << reached.size();
    // A milestone not reached still takes three numbers, and its first one, 0, tells it from one
    // reached at time 0.
    for (const auto& at : reached) {
        put(at ? 1 : 0);
        put(at ? at->playHours : 0);
        put(at ? at->calendarDays : 0);
    }
    return out.str();
}

// Gives nullopt for an empty line, another first word or a line cut short, which is how the pool
// notices a worker that left no result.
std::optional<PlayerResult> PlayerResult::parse(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    PlayerResult result;
    int greedy = 0;
    size_t count = 0;
    if (!(in >> word >> result.seed >> greedy >> result.startCash >> count) || word != "result") return std::nullopt;
    result.greedy = greedy != 0;
    result.hours.resize(count);
    for (Sample& sample : result.hours)
        for (double& value : sample)
            if (!(in >> value)) return std::nullopt;
    size_t milestones = 0;
    if (!(in >> milestones)) return std::nullopt;
    result.reached.resize(milestones);
    for (auto& slot : result.reached) {
        double wasReached = 0;
        Reached at;
        if (!(in >> wasReached >> at.playHours >> at.calendarDays)) return std::nullopt;
        if (wasReached != 0) slot = at;
    }
    return result;
}

}  // namespace game::sim
