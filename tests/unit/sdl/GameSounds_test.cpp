// The synthesised sounds: all there, merge pops climbing in pitch, effects that start and end
// without clicks, and a background loop without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "content/sounds/GameSounds.h"
#include "content/sounds/MixBuffer.h"

namespace {

const std::map<std::string, std::vector<int16_t>>& sounds() {
    static const auto all = [] {
        std::map<std::string, std::vector<int16_t>> byName;
        for (const std::string& name : game::gameSoundNames()) byName[name] = game::synthesizeGameSound(name);
        return byName;
    }();
    return all;
}

/// The pitch of a pop, from the shortest lag where it matches itself about as well as anywhere
/// once its attack has settled (longer lags that match as well are whole periods), refined
/// between samples, since at the game's rate a high pop's period is only a dozen samples.
double pitch(const std::vector<int16_t>& samples) {
    const size_t start = game::kSampleRate / 20, length = game::kSampleRate / 10;
    const int minLag = game::kSampleRate / 3000, maxLag = game::kSampleRate / 200;
    std::vector<double> score(static_cast<size_t>(maxLag + 2), 0);
    for (int lag = minLag - 1; lag <= maxLag + 1; ++lag)
        for (size_t i = start; i < start + length; ++i)
            score[static_cast<size_t>(lag)] += static_cast<double>(samples[i]) * samples[i + static_cast<size_t>(lag)];
    const double best = *std::max_element(score.begin() + minLag, score.begin() + maxLag + 1);
    for (int lag = minLag; lag <= maxLag; ++lag) {
        const double before = score[static_cast<size_t>(lag - 1)], at = score[static_cast<size_t>(lag)],
                     after = score[static_cast<size_t>(lag + 1)];
        if (at < 0.8 * best || at < before || at < after) continue;
        const double curve = before - 2 * at + after;
        const double offset = curve < 0 ? 0.5 * (before - after) / curve : 0;
        return game::kSampleRate / (lag + offset);
    }
    return 0;
}

TEST(GameSounds, EverySoundTheGamePlaysIsThere) {
    for (const char* name : {"distribute_card_m1", "fly_money", "bgm"}) EXPECT_TRUE(sounds().count(name)) << name;
    for (int n = 1; n <= game::kMergeSounds; ++n) EXPECT_TRUE(sounds().count(game::mergeSoundName(n))) << n;
    for (const auto& [name, samples] : sounds()) EXPECT_GT(samples.size(), game::kSampleRate / 20u) << name;
    EXPECT_TRUE(game::synthesizeGameSound("m13").empty());
}

TEST(GameSounds, MergePopsClimbSoAChainSoundsLikeAChain) {
    double previous = 0;
    for (int n = 1; n <= game::kMergeSounds; ++n) {
        const double p = pitch(sounds().at(game::mergeSoundName(n)));
        EXPECT_GT(p, previous * 1.03) << "m" << n;  // at least about a half step higher
        previous = p;
    }
}

TEST(GameSounds, EffectsStartAndEndInSilence) {
    for (const auto& [name, samples] : sounds()) {
        if (name == "bgm") continue;
        EXPECT_LT(std::abs(samples.front()), 600) << name;
        EXPECT_LT(std::abs(samples.back()), 600) << name;
        int loudest = 0;
        for (int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        EXPECT_GT(loudest, 8000) << name;   // audible
        EXPECT_LT(loudest, 32767) << name;  // and never clipped
    }
}

TEST(GameSounds, TheMusicLoopJoinsItsEndToItsStart) {
    const std::vector<int16_t>& music = sounds().at("bgm");
    // Eight seconds of whole beats, and the step from the last sample to the first is no
    // bigger than the steps inside the loop.
    EXPECT_EQ(music.size(), static_cast<size_t>(game::kSampleRate * 8));
    int largestStep = 0;
    for (size_t i = 1; i < music.size(); ++i) largestStep = std::max(largestStep, std::abs(music[i] - music[i - 1]));
    EXPECT_LE(std::abs(music.front() - music.back()), largestStep);
    EXPECT_GT(largestStep, 0);
}

}  // namespace
