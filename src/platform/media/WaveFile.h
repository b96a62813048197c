#pragma once
// A RIFF/WAVE file in memory around 16-bit mono PCM, the form SDL2_mixer converts to the
// device's format when it loads it.
#include <cstdint>
#include <vector>

namespace platform::media {

inline constexpr int kWaveHeaderBytes = 44;

std::vector<uint8_t> makeWave(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace platform::media
