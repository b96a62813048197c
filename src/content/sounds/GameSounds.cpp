/*
 * Turns a sound name into 16-bit samples. synthesizeGameSound() picks a recipe, the recipe layers
 * tones and noise bursts in a MixBuffer, and toPcm() scales the result to a chosen peak. Gains
 * inside a recipe therefore only balance its layers against each other; the peak sets how loud the
 * whole comes out. A name added to gameSoundNames() also needs a branch in synthesizeGameSound(),
 * or it yields no samples.
 */
#include "content/sounds/GameSounds.h"

#include <array>
#include <cmath>

#include "content/sounds/MixBuffer.h"

namespace game {

namespace {
// Note 69 is 440 Hz and twelve notes double the pitch, so 81 gives 880 Hz.
float midiToHz(int note) { return 440.f * std::pow(2.f, (note - 69) / 12.f); }

std::vector<int16_t> cardSwish() {
    // The buffer does not loop, so samples past its end are dropped. The tap starts at 0.15 s and
    // lasts 0.1 s, ending at 0.25 s, just inside the 0.26 s.
    MixBuffer mix(0.26f, false);
    mix.addSweptNoise(0, 700, 5200, 1.0f, {.attack = 0.03f, .decay = 0.07f, .length = 0.17f}, 7);
    // The card lands: a soft low tap.
    mix.addTone(0.15f, {.frequency = 170,
                        .gain = 0.5f,
                        .ratios = {1, 2.3f},
                        .gains = {1, 0.3f},
                        .envelope = {.attack = 0.002f, .decay = 0.03f, .length = 0.1f}});
    mix.addSweptNoise(0.15f, 2500, 1200, 0.35f, {.attack = 0.001f, .decay = 0.02f, .length = 0.06f}, 11);
    return mix.toPcm(0.7f);
}

std::vector<int16_t> coins() {
    // The last coin starts at 0.33 s and rings for 0.4 s, so it ends at 0.73 s; later times or
    // longer envelopes need a longer buffer.
    MixBuffer mix(0.75f, false);
    constexpr std::array<float, 5> kTimes{0, 0.07f, 0.15f, 0.24f, 0.33f};
    constexpr std::array<int, 5> kNotes{96, 100, 98, 103, 101};  // high, bright and a little random
    for (size_t i = 0; i < kTimes.size(); ++i) {
        // Each coin is quieter than the one before, from 0.6 down to 0.28 for the fifth.
        const float gain = 0.6f - 0.08f * static_cast<float>(i);
        mix.addTone(kTimes[i], {.frequency = midiToHz(kNotes[i]),
                                .gain = gain,
                                .ratios = {1, 1.51f, 2.77f, 4.07f},
                                .gains = {1, 0.5f, 0.3f, 0.15f},
                                .envelope = {.attack = 0.002f, .decay = 0.11f, .length = 0.4f}});
        // A seed per coin gives each click its own noise, while every run still produces the same
        // samples.
        mix.addSweptNoise(kTimes[i], 7000, 5000, 0.2f, {.attack = 0.001f, .decay = 0.015f, .length = 0.04f},
                          23 + static_cast<uint32_t>(i));
    }
    return mix.toPcm(0.7f);
}

/// Merge number `n` (from 1): a round pop on the major scale, one step higher each time.
std::vector<int16_t> mergePop(int n) {
    // `n` must lie in 1..kMergeSounds, as it indexes this table unchecked. Pop 1 is note 72 (about
    // 523 Hz) and pop 8 is note 84, an octave higher. If kMergeSounds grew without new steps here,
    // the extra entries would be zero and repeat the first pitch.
    constexpr std::array<int, kMergeSounds> kSteps{0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19};
    const float pitch = midiToHz(72 + kSteps[static_cast<size_t>(n - 1)]);
    MixBuffer mix(0.5f, false);
    mix.addTone(0, {.frequency = pitch,
                    .gain = 0.8f,
                    .ratios = {1, 2, 3, 4.2f},
                    .gains = {1, 0.35f, 0.15f, 0.06f},
                    .glide = 0.06f,
                    .envelope = {.attack = 0.004f, .decay = 0.16f, .length = 0.45f}});
    // A quieter octave sparkle after the pop.
    mix.addTone(0.04f,
                {.frequency = pitch * 2, .gain = 0.2f, .envelope = {.attack = 0.003f, .decay = 0.08f, .length = 0.3f}});
    mix.addSweptNoise(0, 3000, 1500, 0.15f, {.attack = 0.001f, .decay = 0.01f, .length = 0.03f},
                      40 + static_cast<uint32_t>(n));
    return mix.toPcm(0.65f);
}

/// Eight seconds at 120 beats a minute, C - Am - F - G; every note that rings past the end
/// continues at the start, so the loop repeats without a seam.
std::vector<int16_t> backgroundMusic() {
    constexpr float kBeat = 0.5f;
    constexpr int kBars = 4, kBeatsPerBar = 4;
    constexpr std::array<std::array<int, 3>, kBars> kChords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    // Entries pick a note of the three-note chord, so they must stay within 0..2.
    constexpr std::array<int, 8> kArpeggio{0, 1, 2, 1, 0, 2, 1, 2};
    // 4 bars of 4 beats at 0.5 s make 8 s. The last pad starts at 6 s and lasts 2.4 s, so its
    // final 0.4 s is mixed into the opening of the loop.
    MixBuffer mix(kBars * kBeatsPerBar * kBeat, true);
    for (int bar = 0; bar < kBars; ++bar) {
        const float barStart = bar * kBeatsPerBar * kBeat;
        const auto& chord = kChords[static_cast<size_t>(bar)];
        for (int note : chord)  // a soft pad under the bar
            mix.addTone(barStart, {.frequency = midiToHz(note),
                                   .gain = 0.12f,
                                   .ratios = {1, 2},
                                   .gains = {1, 0.2f},
                                   .envelope = {.attack = 0.35f, .decay = 1.6f, .length = 2.4f}});
        // Two octaves below the chord's first note: 60 becomes 36, about 65 Hz.
        for (int beat : {0, 2})  // bass on the strong beats
            mix.addTone(barStart + beat * kBeat, {.frequency = midiToHz(chord[0] - 24),
                                                  .gain = 0.35f,
                                                  .ratios = {1, 2, 3},
                                                  .gains = {1, 0.4f, 0.1f},
                                                  .envelope = {.attack = 0.01f, .decay = 0.35f, .length = 0.9f}});
        for (size_t step = 0; step < kArpeggio.size(); ++step) {  // plucked eighths an octave up
            // Eighths are half a beat apart: step 3 of the second bar falls at 2 + 3 * 0.25 = 2.75
            // s.
            const float at = barStart + static_cast<float>(step) * kBeat / 2;
            mix.addTone(at, {.frequency = midiToHz(chord[static_cast<size_t>(kArpeggio[step])] + 12),
                             .gain = 0.16f,
                             .ratios = {1, 2, 3},
                             .gains = {1, 0.25f, 0.08f},
                             .envelope = {.attack = 0.005f, .decay = 0.18f, .length = 0.6f}});
            if (step % 2 == 1)  // a hushed shaker on the off-beats
                mix.addSweptNoise(at, 6000, 8000, 0.05f, {.attack = 0.004f, .decay = 0.02f, .length = 0.06f},
                                  100 + static_cast<uint32_t>(bar * 8 + step));
        }
    }
    // A lower peak than the 0.65 to 0.7 of the other sounds keeps the music beneath them.
    return mix.toPcm(0.45f);
}
}  // namespace

std::vector<std::string> gameSoundNames() {
    std::vector<std::string> names{"bgm", "distribute_card_m1", "fly_money"};
    for (int n = 1; n <= kMergeSounds; ++n) names.push_back(mergeSoundName(n));
    return names;
}

std::vector<int16_t> synthesizeGameSound(std::string_view name) {
    if (name == "bgm") return backgroundMusic();
    if (name == "distribute_card_m1") return cardSwish();
    if (name == "fly_money") return coins();
    // The same range and naming as in gameSoundNames(), which also keeps `n` valid for mergePop().
    for (int n = 1; n <= kMergeSounds; ++n)
        if (name == mergeSoundName(n)) return mergePop(n);
    return {};
}

}  // namespace game
