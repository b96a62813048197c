/*
 * Builds the whole file in one buffer: a writer moves a pointer through it, first over the
 * header's fields, then over the samples.
 */
#include "platform/media/WaveFile.h"

#include <cstring>

namespace platform::media {

namespace {
/// Fills a buffer sized beforehand, front to back, in the file's little-endian order.
class LittleEndianWriter {
public:
    explicit LittleEndianWriter(uint8_t* at) : at_(at) {}
    void tag(const char (&fourCC)[5]) {
        std::memcpy(at_, fourCC, 4);
        at_ += 4;
    }
    // Writes the low `bytes` bytes, lowest first: 0x1234 in 2 bytes becomes 34 12. Nothing checks
    // the buffer's end, so the fields written must add up to kWaveHeaderBytes plus the data.
    void put(uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) *at_++ = static_cast<uint8_t>(value >> (8 * i));
    }

private:
    uint8_t* at_;
};
}  // namespace

std::vector<uint8_t> makeWave(const std::vector<int16_t>& samples, int sampleRate) {
    constexpr int kChannels = 1, kBytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::vector<uint8_t> out(kWaveHeaderBytes + dataBytes);
    LittleEndianWriter file(out.data());
    file.tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes.
    file.put(36 + dataBytes, 4);
    file.tag("WAVE");
    file.tag("fmt ");
    file.put(16, 4);  // size of the format block
    file.put(1, 2);   // PCM
    file.put(kChannels, 2);
    file.put(static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 samples give 88200.
    file.put(static_cast<uint32_t>(sampleRate * kChannels * kBytesPerSample), 4);
    file.put(kChannels * kBytesPerSample, 2);
    file.put(8 * kBytesPerSample, 2);
    file.tag("data");
    file.put(dataBytes, 4);
    for (int16_t s : samples) file.put(static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace platform::media
