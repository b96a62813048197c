#pragma once
// Channels of 16-bit mono sounds summed into one output: what the sound device's callback
// plays. A channel plays one sound at a time, once or looped, and a new sound cuts the old one.
// A muted channel keeps its place in the sound, silently, so music switched back on goes on
// where it would be. Not thread-safe: the sound device serialises the calls.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform::media {

/// A sound's samples, shared by the channels that play it.
using SoundSamples = std::shared_ptr<const std::vector<int16_t>>;

class ChannelMixer {
public:
    /// A new silent, unmuted channel; channels are numbered from 0 in the order they open.
    int openChannel();
    /// Starts `sound` from its beginning, cutting what the channel played; an empty one only stops it.
    void play(int channel, SoundSamples sound, bool loop);
    void stop(int channel);
    void setMuted(int channel, bool muted);
    /// Whether the channel is in a sound, muted or not.
    bool playing(int channel) const;

    /// Overwrites `out` with the next samples of every unmuted channel summed and clipped to
    /// 16 bits; every playing channel moves on by the length of `out`.
    void fill(std::span<int16_t> out);

private:
    struct Channel {
        SoundSamples sound;
        size_t position = 0;
        bool loop = false;
        bool muted = false;

        bool playing() const { return sound && position < sound->size(); }
        /// The sample now, as heard, and a step on; a looped sound wraps to its start.
        int32_t takeSample();
    };
    bool opened(int channel) const { return channel >= 0 && channel < static_cast<int>(channels_.size()); }
    Channel& at(int channel) { return channels_[static_cast<size_t>(channel)]; }

    std::vector<Channel> channels_;
};

}  // namespace platform::media
