#pragma once
// The game's audio device on SDL2_mixer: one mixer channel per audio source, so a new sound on
// a source cuts the one it played, and mute per source. The mixer loads and the sound device
// opens after the first picture, so start-up never waits for them; sources made before keep
// their mute for it. Without a usable sound device the game runs silent after one log line.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "platform/sdl/MixerLibrary.h"

namespace engine {
class Log;
}

namespace platform::sdl {

class SdlAudioDevice final : public engine::AudioDevice {
public:
    /// The mixer comes from `mixerFile`; nothing is heard before the device opens.
    explicit SdlAudioDevice(engine::Log& log, std::string mixerFile = MixerLibrary::kFileName);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// Starts loading the mixer in the background.
    void beginOpening() { library_.beginLoading(); }
    /// Opens the sound device once the mixer has loaded; false while it still loads. True
    /// from then on, also when the game runs silent.
    bool finishOpening();
    /// Opens the sound device, waiting for the mixer.
    void open();
    /// Whether sound reaches a device; false: everything is accepted and nothing is heard.
    bool audible() const { return mixer_ != nullptr; }
    /// Makes `name` playable from 16-bit mono samples.
    void addSound(const std::string& name, const std::vector<int16_t>& samples, int sampleRate);

    int openChannel() override;
    void play(int channel, const engine::AudioClip& clip, bool loop) override;
    void stop(int channel) override;
    void setMuted(int channel, bool muted) override;

    /// The device's format: the game's sounds are made in it, so the mixer converts nothing.
    static constexpr int kRate = 22050;
    /// Frames the mixer fills at a time: 93 ms, so the mixing thread wakes 11 times a second.
    static constexpr int kBufferFrames = 2048;

private:
    struct ChunkFree {
        const MixerFunctions* mixer;
        void operator()(Mix_Chunk* chunk) const { mixer->freeChunk(chunk); }
    };
    bool validChannel(int channel) const { return audible() && channel >= 0 && channel < channelCount(); }
    int channelCount() const { return static_cast<int>(muted_.size()); }

    engine::Log& log_;
    MixerLibrary library_;
    bool opened_ = false;
    bool audioStarted_ = false;  ///< SDL's audio system, whether a device opened or not
    const MixerFunctions* mixer_ = nullptr;
    std::vector<bool> muted_;  ///< per channel, kept from before the device opens
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> sounds_;
};

}  // namespace platform::sdl
