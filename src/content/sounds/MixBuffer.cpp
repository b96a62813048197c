#include "content/sounds/MixBuffer.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kReleaseSeconds = 0.01f;
/// Control values (pitch bends, filter centres) change slowly: recomputed every few samples.
constexpr int kControlStep = 16;
constexpr int kRenormalizeStep = 1024;

/// The envelope sample by sample: the rise, the exponential fall and the final ramp as
/// running steps, so no sample needs a division or an exponential.
class EnvelopeWalker {
public:
    explicit EnvelopeWalker(const Envelope& e)
        : attackSamples_(std::lround(e.attack * kSampleRate)),
          releaseFrom_(std::lround((e.length - kReleaseSeconds) * kSampleRate)),
          end_(std::lround(e.length * kSampleRate)),
          riseStep_(attackSamples_ > 0 ? 1.f / static_cast<float>(attackSamples_) : 1.f),
          fallStep_(std::exp(-1.f / (std::max(e.decay, 1e-4f) * kSampleRate))),
          releaseStep_(1.f / std::max(1.f, kReleaseSeconds * kSampleRate)) {}
    float next() {
        const long i = i_++;
        if (i >= end_) return 0;
        if (i < attackSamples_) rise_ = std::min(1.f, rise_ + riseStep_);
        else fall_ *= fallStep_;
        if (i >= releaseFrom_) release_ = std::max(0.f, release_ - releaseStep_);
        return rise_ * fall_ * release_;
    }

private:
    long attackSamples_, releaseFrom_, end_;
    float riseStep_, fallStep_, releaseStep_;
    float rise_ = 0, fall_ = 1, release_ = 1;
    long i_ = 0;
};
}  // namespace

MixBuffer::MixBuffer(float seconds, bool loops)
    : samples_(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.f), loops_(loops) {}

void MixBuffer::add(long index, float value) {
    const long n = static_cast<long>(samples_.size());
    if (index >= 0 && index < n) {
        samples_[static_cast<size_t>(index)] += value;
        return;
    }
    if (loops_ && n > 0) samples_[static_cast<size_t>(((index % n) + n) % n)] += value;
}

void MixBuffer::addTone(float startSeconds, const Tone& tone) {
    const long start = std::lround(startSeconds * kSampleRate);
    const long count = std::lround(tone.envelope.length * kSampleRate);
    // Each partial is a phasor turned by a fixed rotation per sample: two multiplies and adds
    // instead of a sine, re-aimed while the pitch bends.
    struct Partial {
        float ratio;
        float re = 1, im = 0;  // the phasor; its imaginary part is the wave
        float turnRe = 1, turnIm = 0;
        float level, fade;
    };
    std::vector<Partial> partials;
    for (size_t k = 0; k < std::min(tone.ratios.size(), tone.gains.size()); ++k) {
        // A partial above half the rate would fold back as a false, lower tone.
        if (tone.frequency * tone.ratios[k] * (1 + tone.glide) >= kSampleRate / 2.f) continue;
        partials.push_back({tone.ratios[k], 1, 0, 1, 0, tone.gains[k],
                            std::exp(-4.f * static_cast<float>(k) / kSampleRate)});  // higher ones fade faster
    }
    const auto aim = [&](float bend) {
        for (Partial& p : partials) {
            const float w = kTwoPi * tone.frequency * p.ratio * bend / kSampleRate;
            p.turnRe = std::cos(w);
            p.turnIm = std::sin(w);
        }
    };
    const auto renormalize = [&] {  // rounding slowly changes a phasor's length
        for (Partial& p : partials) {
            const float norm = 1 / std::sqrt(p.re * p.re + p.im * p.im);
            p.re *= norm;
            p.im *= norm;
        }
    };
    EnvelopeWalker envelope(tone.envelope);
    float aimedBend = 0;
    long at = start;
    for (long i = 0; i < count; ++i, ++at) {
        if (i % kControlStep == 0) {
            const float bend = 1 + tone.glide * std::exp(-static_cast<float>(i) / kSampleRate / 0.03f);
            if (std::fabs(bend - aimedBend) > 1e-6f) aim(aimedBend = bend);
            if (i % kRenormalizeStep == 0) renormalize();
        }
        float value = 0;
        for (Partial& p : partials) {
            const float re = p.re * p.turnRe - p.im * p.turnIm;
            p.im = p.re * p.turnIm + p.im * p.turnRe;
            p.re = re;
            value += p.level * p.im;
            p.level *= p.fade;
        }
        add(at, value * tone.gain * envelope.next());
    }
}

void MixBuffer::addSweptNoise(float startSeconds, float fromHz, float toHz, float gain, const Envelope& envelope,
                              uint32_t seed) {
    const long start = std::lround(startSeconds * kSampleRate);
    const long count = std::lround(envelope.length * kSampleRate);
    // The state-variable filter stays stable up to a sixth of its rate, so it runs at twice the
    // sample rate: centres up to 7 kHz keep their brightness.
    constexpr int kFilterSteps = 2;
    constexpr float kFilterRate = static_cast<float>(kSampleRate * kFilterSteps);
    float low = 0, band = 0, f = 0;
    uint32_t state = seed ? seed : 1;
    EnvelopeWalker level(envelope);
    for (long i = 0; i < count; ++i) {
        if (i % kControlStep == 0) {
            const float progress = count > 0 ? static_cast<float>(i) / count : 0;
            const float centre = fromHz * std::pow(toHz / fromHz, progress);
            f = 2 * std::sin(3.14159265f * std::min(centre, kFilterRate / 6.f) / kFilterRate);
        }
        for (int step = 0; step < kFilterSteps; ++step) {
            state = state * 1664525u + 1013904223u;
            const float white = static_cast<float>(state >> 8) / 8388608.f - 1.f;
            low += f * band;
            const float high = white - low - 0.5f * band;
            band += f * high;
        }
        add(start + i, band * gain * level.next());
    }
}

std::vector<int16_t> MixBuffer::toPcm(float peak) const {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    const float scale = loudest > 0 ? peak * 32767.f / loudest : 0.f;
    std::vector<int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [&](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s * scale, -32767.f, 32767.f)));
    });
    return pcm;
}

}  // namespace game
