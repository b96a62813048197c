#include "platform/media/WaveFile.h"

#include <cstring>

namespace platform::media {

namespace {
void put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));  // little endian
}
void tag(std::vector<uint8_t>& out, const char* fourCC) { out.insert(out.end(), fourCC, fourCC + 4); }
}  // namespace

std::vector<uint8_t> makeWave(const std::vector<int16_t>& samples, int sampleRate) {
    constexpr int kChannels = 1, kBytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::vector<uint8_t> out;
    out.reserve(kWaveHeaderBytes + dataBytes);
    tag(out, "RIFF");
    put(out, 36 + dataBytes, 4);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put(out, 16, 4);  // size of the format block
    put(out, 1, 2);   // PCM
    put(out, kChannels, 2);
    put(out, static_cast<uint32_t>(sampleRate), 4);
    put(out, static_cast<uint32_t>(sampleRate * kChannels * kBytesPerSample), 4);
    put(out, kChannels * kBytesPerSample, 2);
    put(out, 8 * kBytesPerSample, 2);
    tag(out, "data");
    put(out, dataBytes, 4);
    for (int16_t s : samples) put(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace platform::media
