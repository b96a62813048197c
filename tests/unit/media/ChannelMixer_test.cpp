// The mixer the sound device plays: each channel its own sound, cut by a new one, looped or
// ending, muted while keeping its place, and channels summed with clipping.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/media/ChannelMixer.h"

namespace {
using platform::media::ChannelMixer;
using platform::media::SoundSamples;
using Samples = std::vector<int16_t>;

SoundSamples sound(Samples samples) { return std::make_shared<const Samples>(std::move(samples)); }

/// The next `count` samples of the mix.
Samples take(ChannelMixer& mixer, size_t count) {
    Samples out(count, 12345);  // whatever the buffer held before is overwritten
    mixer.fill(out);
    return out;
}

TEST(ChannelMixer, ASoundPlaysOnceThenTheChannelFallsSilent) {
    ChannelMixer mixer;
    const int channel = mixer.openChannel();
    EXPECT_EQ(take(mixer, 3), (Samples{0, 0, 0}));
    mixer.play(channel, sound({1, 2, 3}), false);
    EXPECT_TRUE(mixer.playing(channel));
    EXPECT_EQ(take(mixer, 2), (Samples{1, 2}));
    EXPECT_EQ(take(mixer, 4), (Samples{3, 0, 0, 0}));  // its end falls inside a buffer
    EXPECT_FALSE(mixer.playing(channel));
    EXPECT_EQ(take(mixer, 2), (Samples{0, 0}));
}

TEST(ChannelMixer, ALoopWrapsInsideABufferAndAcrossBuffers) {
    ChannelMixer mixer;
    const int channel = mixer.openChannel();
    mixer.play(channel, sound({1, 2, 3}), true);
    EXPECT_EQ(take(mixer, 8), (Samples{1, 2, 3, 1, 2, 3, 1, 2}));
    EXPECT_EQ(take(mixer, 2), (Samples{3, 1}));
    EXPECT_TRUE(mixer.playing(channel));
    mixer.stop(channel);
    EXPECT_FALSE(mixer.playing(channel));
    EXPECT_EQ(take(mixer, 2), (Samples{0, 0}));
}

TEST(ChannelMixer, ANewSoundCutsTheOneItsChannelPlaysAndStartsFromItsBeginning) {
    ChannelMixer mixer;
    const int channel = mixer.openChannel();
    const SoundSamples pop = sound({1, 2, 3, 4});
    mixer.play(channel, pop, true);
    take(mixer, 2);
    mixer.play(channel, sound({10, 20}), false);
    EXPECT_EQ(take(mixer, 3), (Samples{10, 20, 0})) << "no longer looped, and nothing of the first";
    mixer.play(channel, pop, false);
    take(mixer, 3);
    mixer.play(channel, pop, false);  // the same sound again starts over
    EXPECT_EQ(take(mixer, 2), (Samples{1, 2}));
    mixer.play(channel, sound({}), true);  // a sound without samples only stops it
    mixer.play(channel, nullptr, true);
    EXPECT_FALSE(mixer.playing(channel));
    EXPECT_EQ(take(mixer, 2), (Samples{0, 0}));
}

TEST(ChannelMixer, AMutedChannelKeepsItsPlaceSilentlyAndOnlyItsOwn) {
    ChannelMixer mixer;
    const int music = mixer.openChannel(), effects = mixer.openChannel();
    mixer.setMuted(music, true);
    mixer.play(music, sound({1, 2, 3, 4, 5, 6}), true);
    mixer.play(effects, sound({100, 100}), false);
    EXPECT_EQ(take(mixer, 3), (Samples{100, 100, 0}));
    EXPECT_TRUE(mixer.playing(music));
    mixer.setMuted(music, false);
    EXPECT_EQ(take(mixer, 4), (Samples{4, 5, 6, 1})) << "it went on while muted";
    mixer.setMuted(effects, true);
    mixer.play(effects, sound({7}), false);  // a mute holds for the channel's next sounds
    EXPECT_EQ(take(mixer, 1), (Samples{2}));
}

TEST(ChannelMixer, ChannelsAreSummedAndTheSumClippedOnce) {
    constexpr int16_t kTop = std::numeric_limits<int16_t>::max(), kBottom = std::numeric_limits<int16_t>::min();
    struct Case {
        Samples channelSamples;  // one sample on each channel
        int16_t heard;
    };
    const Case cases[] = {
        {{1000, -3000}, -2000},        {{30000, 10000}, kTop},          {{-30000, -10000}, kBottom},
        {{kBottom, kBottom}, kBottom}, {{30000, 30000, -30000}, 30000},  // clipping each partial sum would give 2767
        {{kTop, 1, -1}, kTop},
    };
    for (const Case& c : cases) {
        ChannelMixer mixer;
        for (int16_t sample : c.channelSamples) mixer.play(mixer.openChannel(), sound({sample}), false);
        EXPECT_EQ(take(mixer, 1), Samples{c.heard}) << testing::PrintToString(c.channelSamples);
    }
}

TEST(ChannelMixer, AChannelOpenedWhilePlayingLeavesTheOthersWhereTheyAre) {
    ChannelMixer mixer;
    const int music = mixer.openChannel();
    mixer.setMuted(music, true);
    mixer.play(music, sound({1, 2, 3, 4}), true);
    take(mixer, 2);
    const int effects = mixer.openChannel();
    EXPECT_NE(effects, music);
    EXPECT_FALSE(mixer.playing(effects));
    mixer.setMuted(music, false);
    EXPECT_EQ(take(mixer, 3), (Samples{3, 4, 1})) << "still in its place, still muted until now";
    mixer.play(effects, sound({10, 10}), false);
    EXPECT_EQ(take(mixer, 3), (Samples{12, 13, 4}));
}

TEST(ChannelMixer, ASoundIsSharedAndOutlivesItsOwnerWhilePlaying) {
    ChannelMixer mixer;
    const int one = mixer.openChannel(), two = mixer.openChannel();
    SoundSamples owned = sound({1, 2, 3, 4});
    mixer.play(one, owned, false);
    take(mixer, 2);
    mixer.play(two, owned, false);  // the same samples, each channel at its own place
    EXPECT_EQ(take(mixer, 1), (Samples{3 + 1}));
    owned = sound({50, 50, 50, 50});  // the owner takes a new sound: what plays is unchanged
    EXPECT_EQ(take(mixer, 3), (Samples{4 + 2, 3, 4}));
}

TEST(ChannelMixer, NumbersNeverOpenedAreIgnored) {
    ChannelMixer mixer;
    const int channel = mixer.openChannel();
    for (int never : {-1, channel + 1, 1000}) {
        mixer.play(never, sound({9}), true);
        mixer.setMuted(never, true);
        mixer.stop(never);
        EXPECT_FALSE(mixer.playing(never));
    }
    EXPECT_EQ(take(mixer, 2), (Samples{0, 0}));
    EXPECT_EQ(take(mixer, 0), Samples{});
}

}  // namespace
