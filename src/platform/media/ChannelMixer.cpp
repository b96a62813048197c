/*
 * Sums one step of each channel into every output sample, so the channels advance together. A
 * channel number is an index into a list that only grows, so it stays valid once given. Calls with
 * an unopened number change nothing.
 */
#include "platform/media/ChannelMixer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform::media {

int32_t ChannelMixer::Channel::takeSample() {
    if (!playing()) return 0;
    const int16_t sample = (*sound)[position++];
    // Only a loop wraps: after the last of 3 samples position is 3, where playing() turns false
    // and a one-shot ends.
    if (loop && position == sound->size()) position = 0;
    return muted ? 0 : sample;
}

int ChannelMixer::openChannel() {
    channels_.emplace_back();
    return static_cast<int>(channels_.size()) - 1;
}

void ChannelMixer::play(int channel, SoundSamples sound, bool loop) {
    if (!opened(channel)) return;
    Channel& starting = at(channel);
    starting.sound = std::move(sound);
    starting.position = 0;
    starting.loop = loop;
}

// The null sound makes playing() false and releases the channel's share of the old samples.
void ChannelMixer::stop(int channel) { play(channel, nullptr, false); }

void ChannelMixer::setMuted(int channel, bool muted) {
    if (opened(channel)) at(channel).muted = muted;
}

bool ChannelMixer::playing(int channel) const {
    return opened(channel) && channels_[static_cast<size_t>(channel)].playing();
}

void ChannelMixer::fill(std::span<int16_t> out) {
    // Summed at full width and clipped once: two loud sounds together flatten at the top
    // instead of wrapping round into a crackle.
    constexpr int32_t kLowest = std::numeric_limits<int16_t>::min(), kHighest = std::numeric_limits<int16_t>::max();
    for (int16_t& sample : out) {
        int32_t sum = 0;
        for (Channel& channel : channels_) sum += channel.takeSample();
        sample = static_cast<int16_t>(std::clamp(sum, kLowest, kHighest));
    }
}

}  // namespace platform::media
