#pragma once
// Small building blocks for synthesised sounds: a float mix buffer (optionally a loop, where
// notes that run past the end continue at the start, so the loop has no seam), tones with
// partials and click-free envelopes, filtered noise, and conversion to 16-bit PCM.
#include <cstdint>
#include <vector>

namespace game {

/// The rate the desktop's sound device runs at, so nothing is converted: 22,050 Hz carries
/// everything up to 11 kHz, above the highest partial these sounds keep.
inline constexpr int kSampleRate = 22050;

struct Envelope {
    float attack = 0.005f;  ///< seconds to full level; 5 ms keeps the start click-free
    float decay = 0.3f;     ///< time constant of the exponential fade, seconds
    float length = 0.5f;    ///< total seconds; the last 10 ms ramp to silence
};

/// A sine tone with overtones: partial k (from 1) at `ratios[k-1]` times the pitch with
/// `gains[k-1]`; higher partials fade faster, as in struck or plucked things.
struct Tone {
    float frequency = 440;
    float gain = 0.5f;
    std::vector<float> ratios{1};
    std::vector<float> gains{1};
    float glide = 0;  ///< pitch starts this fraction higher and settles within 30 ms: a soft "pop"
    Envelope envelope;
};

class MixBuffer {
public:
    MixBuffer(float seconds, bool loops);

    void addTone(float startSeconds, const Tone& tone);
    /// Noise through a band-pass whose centre slides from `fromHz` to `toHz`.
    void addSweptNoise(float startSeconds, float fromHz, float toHz, float gain, const Envelope& envelope,
                       uint32_t seed);

    /// Scales to `peak` (0..1 of full scale) and converts to 16-bit samples.
    std::vector<int16_t> toPcm(float peak) const;

private:
    void add(long index, float value);

    std::vector<float> samples_;
    bool loops_;
};

}  // namespace game
