// In-memory RIFF/WAVE files and the mixer's reading of them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <vector>

#include "platform/media/WaveFile.h"

namespace {

// Joins four bytes, lowest first; the caller must keep at + 3 inside the vector. The top byte is
// widened to unsigned before its shift, because a value of 128 or more would otherwise run into
// the sign bit of an int.
uint32_t read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t read16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

TEST(WaveFile, TheHeaderDescribesSixteenBitMono) {
    const std::vector<int16_t> samples{0, 1000, -1000, 32767, -32768};
    const std::vector<uint8_t> wave = platform::media::makeWave(samples, 22050);
    ASSERT_EQ(wave.size(), platform::media::kWaveHeaderBytes + samples.size() * 2);
    EXPECT_EQ(std::memcmp(wave.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
    EXPECT_EQ(read32(wave, 4), wave.size() - 8);
    EXPECT_EQ(std::memcmp(wave.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(read16(wave, 20), 1);  // PCM
    EXPECT_EQ(read16(wave, 22), 1);  // mono
    EXPECT_EQ(read32(wave, 24), 22050u);
    EXPECT_EQ(read32(wave, 28), 44100u);  // bytes a second
    EXPECT_EQ(read16(wave, 34), 16);
    EXPECT_EQ(read32(wave, 40), samples.size() * 2);
    // Samples start at byte 44 with two bytes each, so the fourth is at byte 50.
    EXPECT_EQ(static_cast<int16_t>(read16(wave, 44 + 3 * 2)), 32767);
}

TEST(WaveFile, TheMixerLoadsItInTheDeviceFormat) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
        GTEST_SKIP() << "no audio driver: " << SDL_GetError();
    const std::vector<int16_t> samples(4410, 1200);  // 0.1 s
    const std::vector<uint8_t> wave = platform::media::makeWave(samples, 44100);
    // The memory stream reads straight from wave, which must live until loading ends. The final 1
    // makes the mixer close the stream.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    // 4410 samples in two channels of two bytes make 17640 bytes; the rate already matches the
    // device, so resampling does not alter the count.
    EXPECT_EQ(chunk->alen, samples.size() * 2 * 2);  // now stereo
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
