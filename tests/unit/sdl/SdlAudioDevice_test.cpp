// The mixer-backed audio device: a channel per source, a new sound cuts the old one, mute per
// channel, and a silent game when there is no sound device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace {
using platform::sdl::SdlAudioDevice;

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    SdlAudioDeviceTest() {
        log.setSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    engine::Log log;
    std::vector<std::string> lines;
    const std::vector<int16_t> tone = std::vector<int16_t>(44100, 3000);  // a second
};

TEST_F(SdlAudioDeviceTest, EachChannelPlaysOneSoundAndANewOneCutsIt) {
    SdlAudioDevice device(log);
    if (!device.audible()) GTEST_SKIP() << "no audio driver";
    device.addSound("a", tone, 44100);
    device.addSound("b", tone, 44100);
    const int effects = device.openChannel(), music = device.openChannel();
    ASSERT_NE(effects, music);
    device.play(effects, {"a"}, false);
    Mix_Chunk* first = Mix_GetChunk(effects);
    device.play(effects, {"b"}, false);
    EXPECT_NE(Mix_GetChunk(effects), first);
    EXPECT_TRUE(Mix_Playing(effects));
    device.play(music, {"a"}, true);
    EXPECT_TRUE(Mix_Playing(music));
    device.stop(effects);
    EXPECT_FALSE(Mix_Playing(effects));
    EXPECT_TRUE(Mix_Playing(music));
}

TEST_F(SdlAudioDeviceTest, MuteSilencesOnlyItsChannelAndSurvivesNewSounds) {
    SdlAudioDevice device(log);
    if (!device.audible()) GTEST_SKIP() << "no audio driver";
    device.addSound("a", tone, 44100);
    const int one = device.openChannel(), two = device.openChannel();
    device.setMuted(one, true);
    device.play(one, {"a"}, true);
    EXPECT_EQ(Mix_Volume(one, -1), 0);
    EXPECT_EQ(Mix_Volume(two, -1), MIX_MAX_VOLUME);
    device.setMuted(one, false);
    EXPECT_EQ(Mix_Volume(one, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioDeviceTest, AnUnknownSoundStopsWhatPlayedAndPlaysNothing) {
    SdlAudioDevice device(log);
    if (!device.audible()) GTEST_SKIP() << "no audio driver";
    device.addSound("a", tone, 44100);
    const int channel = device.openChannel();
    device.play(channel, {"a"}, true);
    device.play(channel, {"m99"}, false);
    EXPECT_FALSE(Mix_Playing(channel));
    device.play(-1, {"a"}, false);  // channels it never opened are ignored
    device.play(channel + 7, {"a"}, false);
}

TEST_F(SdlAudioDeviceTest, WithoutASoundDeviceTheGameRunsSilentAfterOneLine) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    {
        SdlAudioDevice device(log);
        EXPECT_FALSE(device.audible());
        device.addSound("a", tone, 44100);
        const int channel = device.openChannel();
        device.play(channel, {"a"}, true);
        device.setMuted(channel, true);
        device.stop(channel);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos);
}

}  // namespace
