// The mixer-backed audio device: a channel per source, a new sound cuts the old one, mute per
// channel, opening after the first picture with the mutes set before, and a silent game when
// there is no sound device or no mixer.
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
    /// A device opened as the window opens it, after its first picture.
    SdlAudioDevice& opened() {
        device.open();
        return device;
    }
    engine::Log log;
    std::vector<std::string> lines;
    SdlAudioDevice device{log};
    const std::vector<int16_t> tone = std::vector<int16_t>(44100, 3000);  // a second
};

TEST_F(SdlAudioDeviceTest, EachChannelPlaysOneSoundAndANewOneCutsIt) {
    if (!opened().audible()) GTEST_SKIP() << "no audio driver";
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
    if (!opened().audible()) GTEST_SKIP() << "no audio driver";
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
    if (!opened().audible()) GTEST_SKIP() << "no audio driver";
    device.addSound("a", tone, 44100);
    const int channel = device.openChannel();
    device.play(channel, {"a"}, true);
    device.play(channel, {"m99"}, false);
    EXPECT_FALSE(Mix_Playing(channel));
    device.play(-1, {"a"}, false);  // channels it never opened are ignored
    device.play(channel + 7, {"a"}, false);
}

TEST_F(SdlAudioDeviceTest, MutesSetBeforeTheDeviceOpensHoldOnceItDoes) {
    // The loading scene's sources are made, and the music muted, before the first picture.
    const int music = device.openChannel(), effects = device.openChannel();
    device.setMuted(music, true);
    device.play(music, {"a"}, true);  // no sound yet: nothing to play, nothing breaks
    if (!opened().audible()) GTEST_SKIP() << "no audio driver";
    EXPECT_EQ(Mix_AllocateChannels(-1), 2);
    EXPECT_EQ(Mix_Volume(music, -1), 0);
    EXPECT_EQ(Mix_Volume(effects, -1), MIX_MAX_VOLUME);
    device.addSound("a", tone, 44100);
    device.play(music, {"a"}, true);
    EXPECT_TRUE(Mix_Playing(music));
    device.setMuted(music, false);  // the player turns the music back on
    EXPECT_EQ(Mix_Volume(music, -1), MIX_MAX_VOLUME);
    device.open();  // a second open changes nothing
    EXPECT_TRUE(Mix_Playing(music));
}

/// Whatever stops the sound, the game accepts every call, stays silent and says why once.
void expectSilentAfterOneLine(SdlAudioDevice& device, const std::vector<std::string>& lines,
                              const std::string& reason) {
    device.open();
    EXPECT_FALSE(device.audible());
    device.addSound("a", std::vector<int16_t>(100, 3000), 44100);
    const int channel = device.openChannel();
    device.play(channel, {"a"}, true);
    device.setMuted(channel, true);
    device.stop(channel);
    device.open();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the game runs silent"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(reason), std::string::npos) << lines[0];
}

TEST_F(SdlAudioDeviceTest, WithoutASoundDeviceTheGameRunsSilentAfterOneLine) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    {
        SdlAudioDevice silent(log);
        EXPECT_TRUE(lines.empty());  // nothing is tried before the device opens
        expectSilentAfterOneLine(silent, lines, "No sound device");
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST_F(SdlAudioDeviceTest, WithoutTheMixerLibraryTheLineNamesIt) {
    SdlAudioDevice silent(log, "libno-such-mixer.so.0");
    expectSilentAfterOneLine(silent, lines, "libno-such-mixer.so.0");
}

}  // namespace
