#pragma once
// What a worker of the sweep or the soak counted, and the first few findings in words.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace killsweep {

struct Findings {
    long kills = 0;
    long idleKills = 0;   ///< kills while the game waited for its next command
    long lostWrites = 0;  ///< committed values that were not in the store after a kill
    long unreadableStores = 0;
    long invalidBoards = 0;
    long ruleViolations = 0;
    long scriptStops = 0;  ///< runs that ended on a move the game refused
    long hangs = 0;        ///< moves that got no answer in time
    long crashes = 0;      ///< runs that died by themselves
    long sanitizerReports = 0;
    long moves = 0;
    double simulatedSeconds = 0;
    double slowestAnswerSeconds = 0;  ///< wall time of the slowest move that got its answer
    std::vector<std::string> examples;
    // What the bot reached, to show it plays every part: panels by how many answers showed them
    // on top, ad requests by how they settled, refused moves by what the game said.
    std::map<std::string, long> panelsOnTop;
    std::map<std::string, long> adsSettled;
    std::map<std::string, long> refusals;
    std::map<std::string, long> highestSteps;  ///< the furthest each withdrawal tier got

    void note(long& counter, const std::string& what, long amount = 1) {
        counter += amount;
        if (examples.size() < kExamples) examples.push_back(what);
    }
    long failures() const {
        return lostWrites + unreadableStores + invalidBoards + ruleViolations + hangs + crashes + sanitizerReports;
    }
    void add(const Findings& other);
    void printCoverage() const;
    void printExamples() const {
        for (const std::string& example : examples) std::printf("  %s\n", example.c_str());
    }

    static constexpr size_t kExamples = 20;
};

inline void Findings::add(const Findings& o) {
    kills += o.kills;
    idleKills += o.idleKills;
    lostWrites += o.lostWrites;
    unreadableStores += o.unreadableStores;
    invalidBoards += o.invalidBoards;
    ruleViolations += o.ruleViolations;
    scriptStops += o.scriptStops;
    hangs += o.hangs;
    crashes += o.crashes;
    sanitizerReports += o.sanitizerReports;
    moves += o.moves;
    simulatedSeconds += o.simulatedSeconds;
    slowestAnswerSeconds = std::max(slowestAnswerSeconds, o.slowestAnswerSeconds);
    for (const auto& [name, count] : o.panelsOnTop) panelsOnTop[name] += count;
    for (const auto& [name, count] : o.adsSettled) adsSettled[name] += count;
    for (const auto& [name, count] : o.refusals) refusals[name] += count;
    for (const auto& [name, step] : o.highestSteps) highestSteps[name] = std::max(highestSteps[name], step);
    for (const std::string& example : o.examples)
        if (examples.size() < kExamples) examples.push_back(example);
}

inline void Findings::printCoverage() const {
    const auto print = [](const char* title, const std::map<std::string, long>& counts) {
        std::printf("%s:", title);
        for (const auto& [name, count] : counts) std::printf(" %s %ld;", name.c_str(), count);
        std::printf("\n");
    };
    print("panels on top", panelsOnTop);
    print("ad requests settled", adsSettled);
    print("withdrawal steps reached", highestSteps);
    print("refused moves", refusals);
}

}  // namespace killsweep
