#pragma once
// The game's audio device on SDL's own: one mixer channel per audio source, so a new sound on a
// source cuts the one it played, and mute per source; SDL's audio thread pulls the mix. The
// device opens after the first picture, so start-up never waits for it; sources made before
// keep their mute. Without a usable sound device the game runs silent after one log line.
#include <SDL_audio.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "platform/media/ChannelMixer.h"

namespace engine {
class Log;
}

namespace platform::sdl {

class SdlAudioDevice final : public engine::AudioDevice {
public:
    /// Nothing is heard before the device opens.
    explicit SdlAudioDevice(engine::Log& log) : log_(log) {}
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// Opens the sound device, once; later calls change nothing.
    void open();
    /// Whether sound reaches a device; false: everything is accepted and nothing is heard.
    bool audible() const { return device_ != 0; }
    /// Makes `name` playable from 16-bit mono samples at kRate; nothing is kept while silent.
    void addSound(const std::string& name, std::vector<int16_t> samples);

    int openChannel() override;
    void play(int channel, const engine::AudioClip& clip, bool loop) override;
    void stop(int channel) override;
    void setMuted(int channel, bool muted) override;

    /// The device's format: the game's sounds are made in it, so they are played as they are.
    static constexpr int kRate = 22050;
    /// Frames mixed at a time: 93 ms, so the audio thread wakes 11 times a second.
    static constexpr int kBufferFrames = 2048;

private:
    /// Holds SDL's audio thread off the mixer while the game changes it.
    class MixerLock;
    /// SDL's audio thread: the next buffer of the mix.
    static void SDLCALL fillBuffer(void* device, Uint8* buffer, int bytes);

    engine::Log& log_;
    bool opened_ = false;
    SDL_AudioDeviceID device_ = 0;
    media::ChannelMixer mixer_;
    std::map<std::string, media::SoundSamples, std::less<>> sounds_;
};

}  // namespace platform::sdl
