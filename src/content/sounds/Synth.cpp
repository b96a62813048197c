/*
 * Mixes tones and filtered noise into a float buffer and converts it to 16-bit samples. Both
 * generators work out each sample from its time, shape it with Envelope::at() and pass it to
 * add(), which alone decides what happens at the buffer's edges. Sounds simply sum, and only
 * toPcm() brings the total into range.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kReleaseSeconds = 0.01f;
}  // namespace

// Multiplies rise, fall and release. With attack 0.1, decay 0.2 and length 0.5, time 0.3 gives 1 *
// exp(-1) * 1, about 0.37.
float Envelope::at(float t) const {
    if (t < 0 || t >= length) return 0;
    const float rise = attack > 0 ? std::min(1.f, t / attack) : 1.f;
    const float fall = std::exp(-std::max(0.f, t - attack) / std::max(decay, 1e-4f));
    const float release = std::min(1.f, (length - t) / kReleaseSeconds);
    return rise * fall * release;
}

MixBuffer::MixBuffer(float seconds, bool loops)
    : samples_(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.f), loops_(loops) {}

void MixBuffer::add(long index, float value) {
    const long n = static_cast<long>(samples_.size());
    // Must precede the wrap below, since a remainder by zero is undefined.
    if (n == 0) return;
    // The double remainder also wraps negative indexes: with n = 100, 105 lands on 5 and -1 on 99.
    if (loops_) index = ((index % n) + n) % n;
    else if (index < 0 || index >= n) return;
    samples_[static_cast<size_t>(index)] += value;
}

void MixBuffer::addTone(float startSeconds, const Tone& tone) {
    const long start = std::lround(startSeconds * kSampleRate);
    const long count = std::lround(tone.envelope.length * kSampleRate);
    // Phases are accumulated sample by sample, so the wave stays continuous while `bend` changes
    // the pitch.
    std::vector<float> phases(tone.ratios.size(), 0.f);
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float bend = 1 + tone.glide * std::exp(-t / 0.03f) + tone.vibrato * std::sin(kTwoPi * 5 * t);
        float value = 0;
        for (size_t k = 0; k < tone.ratios.size(); ++k) {
            phases[k] += kTwoPi * tone.frequency * tone.ratios[k] * bend / kSampleRate;
            // A ratio without a matching gain stays silent.
            const float gain = k < tone.gains.size() ? tone.gains[k] : 0.f;
            value += gain * std::sin(phases[k]) * std::exp(-t * 4.f * static_cast<float>(k));
        }
        add(start + i, value * tone.gain * tone.envelope.at(t));
    }
}

void MixBuffer::addSweptNoise(float startSeconds, float fromHz, float toHz, float gain, const Envelope& envelope,
                              uint32_t seed) {
    const long start = std::lround(startSeconds * kSampleRate);
    const long count = std::lround(envelope.length * kSampleRate);
    float low = 0, band = 0;  // state-variable filter
    uint32_t state = seed ? seed : 1;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float progress = envelope.length > 0 ? t / envelope.length : 0;
        // The centre moves by equal ratios, not equal steps: halfway from 700 to 5200 Hz it is
        // about 1908 Hz. `fromHz` must not be zero.
        const float centre = fromHz * std::pow(toHz / fromHz, progress);
        // The cap on the centre keeps f at or below 1.
        const float f = 2 * std::sin(3.14159265f * std::min(centre, kSampleRate / 6.f) / kSampleRate);
        state = state * 1664525u + 1013904223u;
        // The top 24 bits map to -1 up to just under 1.
        const float white = static_cast<float>(state >> 8) / 8388608.f - 1.f;
        low += f * band;
        const float high = white - low - 0.5f * band;
        band += f * high;
        add(start + i, band * gain * envelope.at(t));
    }
}

std::vector<int16_t> MixBuffer::toPcm(float peak) const {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    // An all-zero buffer gets scale 0 instead of a division by zero. Otherwise peak 0.7 puts the
    // loudest sample at about 22937.
    const float scale = loudest > 0 ? peak * 32767.f / loudest : 0.f;
    std::vector<int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(),
                   [&](float s) { return static_cast<int16_t>(std::lround(std::clamp(s * scale, -32767.f, 32767.f))); });
    return pcm;
}

}  // namespace game
