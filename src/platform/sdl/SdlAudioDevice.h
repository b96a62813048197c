#pragma once
// The game's audio device on SDL2_mixer: one mixer channel per audio source, so a new sound on
// a source cuts the one it played, and mute per source. A worker loads the mixer, starts SDL's
// audio and opens the sound device after the first picture, so no frame waits for the sound
// driver; sources made before keep their mute for it. Without a usable sound device the game
// runs silent after one log line.
#include <future>
#include <map>
#include <memory>
#include <optional>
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
    /// Waits for a worker still opening and closes what it opened: the window stops SDL after
    /// this, and must not meet the worker inside SDL's audio.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// Starts opening the sound device on a worker, once.
    void beginOpening();
    /// Takes the device once the worker has opened it, without waiting; false before. True
    /// from then on, also when the game runs silent.
    bool finishOpening();
    /// Opens the sound device, waiting for the worker.
    void open();
    /// Whether sound reaches a device; false: everything is accepted and nothing is heard.
    bool audible() const { return mixer_.has_value(); }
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
    /// What the worker leaves: the mixer on an open device (SDL's audio started for it), or
    /// the reason there is none (and SDL's audio stopped again).
    struct Opening {
        std::optional<MixerFunctions> mixer;
        std::string failure;
    };
    /// Worker: loads the mixer, starts SDL's audio and opens the device on it.
    static Opening openDevice(const std::string& mixerFile);
    /// Main thread: plays through what the worker opened, or says why the game runs silent.
    void take(Opening opening);

    struct ChunkFree {
        const MixerFunctions* mixer;
        void operator()(Mix_Chunk* chunk) const { mixer->freeChunk(chunk); }
    };
    bool validChannel(int channel) const { return audible() && channel >= 0 && channel < channelCount(); }
    int channelCount() const { return static_cast<int>(muted_.size()); }

    engine::Log& log_;
    std::string mixerFile_;
    std::future<Opening> opening_;
    bool opened_ = false;
    std::optional<MixerFunctions> mixer_;  ///< once the device is open
    std::vector<bool> muted_;              ///< per channel, kept from before the device opens
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> sounds_;
};

}  // namespace platform::sdl
