// The mixer-backed audio device: a channel per source, a new sound cuts the old one, mute per
// channel, opening after the first picture with the mutes set before, on a worker no frame
// waits for (also not at the end), and a silent game when there is no sound device or no mixer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "unit/platform/TempDir.h"

namespace {
using platform::sdl::SdlAudioDevice;
using namespace std::chrono_literals;

/// A sound driver whose device takes as long to open as the test likes: SDL's disk driver
/// writing into a pipe, whose opening waits for a reader. Released, the reader takes whatever
/// the device plays until it closes; it is released on its own after `holdAtMost`, so a device
/// that waited for the driver fails a test instead of hanging it. Devices on it must be gone
/// before it goes.
class HeldSoundDriver {
public:
    explicit HeldSoundDriver(std::chrono::milliseconds holdAtMost = 10s) : pipe_(folder_ / "sound") {
        if (mkfifo(pipe_.c_str(), 0600) != 0) std::abort();
        setenv("SDL_DISKAUDIOFILE", pipe_.c_str(), 1);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        reader_ = std::thread([this, holdAtMost] { readOnceReleased(holdAtMost); });
    }
    ~HeldSoundDriver() {
        done_ = true;
        release();
        reader_.join();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        unsetenv("SDL_DISKAUDIOFILE");
    }
    HeldSoundDriver(const HeldSoundDriver&) = delete;
    HeldSoundDriver& operator=(const HeldSoundDriver&) = delete;

    void release() {
        const std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        releasing_.notify_one();
    }

private:
    void readOnceReleased(std::chrono::milliseconds holdAtMost) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            releasing_.wait_for(lock, holdAtMost, [this] { return released_; });
        }
        // Not blocking: the device may not have reached its file yet, or never will. Before a
        // writer comes a pipe shows nothing to poll; after the device closes it shows its end.
        const int pipe = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK);
        pollfd waiting{pipe, POLLIN, 0};
        char samples[4096];
        for (bool ending = false; !ending;) {
            if (poll(&waiting, 1, 20) > 0) ending = read(pipe, samples, sizeof samples) == 0;
            else ending = done_;
        }
        close(pipe);
    }

    test_support::TempDir folder_;
    std::string pipe_;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable releasing_;
    bool released_ = false;
    std::atomic<bool> done_ = false;
};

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

TEST_F(SdlAudioDeviceTest, NoFrameWaitsForTheSoundDriver) {
    HeldSoundDriver driver;
    SdlAudioDevice held(log);
    const int music = held.openChannel();
    held.setMuted(music, true);
    held.beginOpening();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(held.finishOpening());
        held.play(music, {"a"}, true);  // before the device: nothing to play, nothing breaks
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(held.audible());
    driver.release();
    while (!held.finishOpening()) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(held.audible());
    EXPECT_EQ(Mix_Volume(music, -1), 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SdlAudioDeviceTest, AGameEndingWhileTheDeviceOpensClosesItAfterwards) {
    HeldSoundDriver driver(100ms);  // released while the device below is already going
    {
        SdlAudioDevice ending(log);
        ending.beginOpening();
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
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
    // A driver SDL lacks, and one that starts but whose device cannot open.
    setenv("SDL_DISKAUDIOFILE", "/no/such/folder/sound", 1);
    for (const char* driver : {"no-such-driver", "disk"}) {
        SCOPED_TRACE(driver);
        lines.clear();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        SdlAudioDevice silent(log);
        EXPECT_TRUE(lines.empty());  // nothing is tried before the device opens
        expectSilentAfterOneLine(silent, lines, "No sound device");
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // no driver is kept running for nothing
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(SdlAudioDeviceTest, WithoutTheMixerLibraryTheLineNamesIt) {
    SdlAudioDevice silent(log, "libno-such-mixer.so.0");
    expectSilentAfterOneLine(silent, lines, "libno-such-mixer.so.0");
}

}  // namespace
