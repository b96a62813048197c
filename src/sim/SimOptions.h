#pragma once
// What one simulation run plays: how many players, for how long, with which bot, on which
// platform, and where its report goes. Parsed and checked before any player starts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/RuntimePlatform.h"

namespace game::sim {

enum class BotSkill { Random, Greedy, Mix };

struct SimOptions {
    int players = 10;
    double hours = 2;  ///< hours of play per player
    BotSkill bot = BotSkill::Greedy;
    double videoShare = 1;  ///< share of offered videos the players watch, 0 to 1
    platform::RuntimePlatform platform = platform::RuntimePlatform::Desktop;
    double loadFailureRate = 0;     ///< android: share of ad loads that fail
    double displayFailureRate = 0;  ///< android: share of ad shows that fail
    /// The attribution service's answer: an install from an ad network (the cash withdrawal's
    /// steps then ask for videos) rather than an organic one (fixed waits).
    bool fromAdNetwork = false;
    std::string language = "English";
    uint64_t seed = 1;
    double sessionMinutes = 20;  ///< play per session; the game is restarted between sessions
    int sessionsPerDay = 3;
    int jobs = 0;  ///< players played at once; 0: one per core
    std::string outDir = "sim-out";
    bool plots = true;
    bool progress = true;
};

/// The parsed options, or the message saying what is wrong (exit code 2 goes with it).
struct ParsedSimOptions {
    std::optional<SimOptions> options;
    std::string message;  ///< the refusal, or the help text when `options` is empty and `help`
    bool help = false;
};

ParsedSimOptions parseSimOptions(int argc, const char* const* argv);

/// The languages a player may speak: the ones the game has a currency for, and English.
const std::vector<std::string>& simLanguages();

const char* botSkillName(BotSkill skill);

}  // namespace game::sim
