// The audio device on SDL's audio thread, heard through SDL's disk driver, which writes the
// mix to a file: the samples reach it unchanged, mutes set before the device opens hold, a
// sound that is not there cuts the one playing, and without a sound device the game runs
// silent after one log line.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace {
using platform::sdl::SdlAudioDevice;
using Samples = std::vector<int16_t>;
constexpr size_t kBufferBytes = SdlAudioDevice::kBufferFrames * sizeof(int16_t);

/// Distinct, never silent samples, so the recording shows where they begin and that none is lost.
Samples ramp(size_t count) {
    Samples samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(100 + i);
    return samples;
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    SdlAudioDeviceTest() {
        log.setSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    engine::Log log;
    std::vector<std::string> lines;
};

/// A device heard through the disk driver, its buffers written a few milliseconds apart
/// instead of in real time.
class RecordedAudioDeviceTest : public SdlAudioDeviceTest {
protected:
    RecordedAudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        device.emplace(log);
    }
    ~RecordedAudioDeviceTest() override {
        device.reset();
        std::filesystem::remove(file);
    }

    /// Lets the audio thread write `count` more buffers (bounded: a stalled thread fails the test).
    void letBuffersPass(size_t count) {
        const uintmax_t target = recordedBytes() + count * kBufferBytes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (recordedBytes() < target && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_GE(recordedBytes(), target) << "the audio thread wrote nothing for 10 s";
    }
    /// Closes the device and reads what it played.
    Samples recording() {
        device.reset();
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        Samples samples(bytes.size() / sizeof(int16_t));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
        return samples;
    }

    const std::string file = testing::TempDir() + "cardmerge-audio-" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
    std::optional<SdlAudioDevice> device;

private:
    uintmax_t recordedBytes() const {
        std::error_code error;
        const uintmax_t bytes = std::filesystem::file_size(file, error);
        return error ? 0 : bytes;
    }
};

/// The recording from its first sound on; empty when it is silent throughout.
Samples fromFirstSound(const Samples& recording) {
    const auto first = std::find_if(recording.begin(), recording.end(), [](int16_t s) { return s != 0; });
    return Samples(first, recording.end());
}

bool silent(const Samples& samples) {
    return std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; });
}

TEST_F(RecordedAudioDeviceTest, ASoundReachesTheDeviceSampleForSample) {
    device->open();
    ASSERT_TRUE(device->audible()) << lines.front();
    const Samples swish = ramp(3 * SdlAudioDevice::kBufferFrames + 100);  // across buffers
    device->addSound("swish", swish);
    const int channel = device->openChannel();
    letBuffersPass(2);
    device->play(channel, {"swish"}, false);
    letBuffersPass(6);

    const Samples heard = fromFirstSound(recording());
    ASSERT_GE(heard.size(), swish.size());
    EXPECT_TRUE(std::equal(swish.begin(), swish.end(), heard.begin()));
    EXPECT_TRUE(silent(Samples(heard.begin() + static_cast<long>(swish.size()), heard.end())));
}

TEST_F(RecordedAudioDeviceTest, MutesSetBeforeTheDeviceOpensHoldOnceItDoes) {
    // The loading scene's sources are made, and the music muted, before the first picture.
    const int music = device->openChannel(), effects = device->openChannel();
    device->setMuted(music, true);
    device->play(music, {"bgm"}, true);  // no sound yet: nothing to play, nothing breaks
    device->open();
    ASSERT_TRUE(device->audible()) << lines.front();
    device->addSound("bgm", Samples(500, 5000));
    const Samples pop = ramp(700);
    device->addSound("pop", pop);
    device->play(music, {"bgm"}, true);
    device->play(effects, {"pop"}, false);
    letBuffersPass(3);
    device->setMuted(music, false);  // the player turns the music back on
    letBuffersPass(3);

    const Samples heard = fromFirstSound(recording());
    ASSERT_GE(heard.size(), pop.size());
    EXPECT_TRUE(std::equal(pop.begin(), pop.end(), heard.begin())) << "the muted music is not in the mix";
    const Samples lastBuffer(heard.end() - SdlAudioDevice::kBufferFrames, heard.end());
    EXPECT_EQ(lastBuffer, Samples(SdlAudioDevice::kBufferFrames, 5000)) << "the music, unmuted, goes on";
}

TEST_F(RecordedAudioDeviceTest, ASoundThatIsNotThereCutsTheOnePlaying) {
    device->open();
    ASSERT_TRUE(device->audible()) << lines.front();
    device->addSound("bgm", Samples(500, 5000));
    const int channel = device->openChannel();
    device->play(channel, {"bgm"}, true);
    letBuffersPass(3);
    device->play(channel, {"m99"}, false);
    letBuffersPass(3);

    const Samples heard = fromFirstSound(recording());
    ASSERT_GT(heard.size(), 2u * SdlAudioDevice::kBufferFrames);
    EXPECT_EQ(heard.front(), 5000);
    EXPECT_TRUE(silent(Samples(heard.end() - SdlAudioDevice::kBufferFrames, heard.end())));
}

/// Whatever stops the sound, the game accepts every call, stays silent and says why once.
TEST_F(SdlAudioDeviceTest, WithoutASoundDeviceTheGameRunsSilentAfterOneLine) {
    struct Case {
        const char* driver;
        const char* diskFile;
        const char* reason;
    };
    const Case cases[] = {
        {"no-such-driver", "", "No sound device"},           // no driver starts
        {"disk", "/no-such-folder/sound.raw", "sound.raw"},  // the driver starts, its device does not open
    };
    for (const Case& c : cases) {
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        setenv("SDL_DISKAUDIOFILE", c.diskFile, 1);
        lines.clear();
        SdlAudioDevice silent(log);
        EXPECT_TRUE(lines.empty());  // nothing is tried before the device opens
        silent.open();
        EXPECT_FALSE(silent.audible());
        silent.addSound("a", Samples(100, 3000));
        const int channel = silent.openChannel();
        silent.play(channel, {"a"}, true);
        silent.setMuted(channel, true);
        silent.stop(channel);
        silent.open();
        ASSERT_EQ(lines.size(), 1u) << c.driver;
        EXPECT_NE(lines[0].find("the game runs silent"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
}

}  // namespace
