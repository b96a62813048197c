#pragma once
// The game's audio device on SDL2_mixer: one mixer channel per audio source, so a new sound on
// a source cuts the one it played, and mute per source. Without a usable sound device the game
// runs silent after one log line.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;
namespace engine {
class Log;
}

namespace platform::sdl {

class SdlAudioDevice final : public engine::AudioDevice {
public:
    explicit SdlAudioDevice(engine::Log& log);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// Whether sound reaches a device; false: everything is accepted and nothing is heard.
    bool audible() const { return open_; }
    /// Makes `name` playable from 16-bit mono samples.
    void addSound(const std::string& name, const std::vector<int16_t>& samples, int sampleRate);

    int openChannel() override;
    void play(int channel, const engine::AudioClip& clip, bool loop) override;
    void stop(int channel) override;
    void setMuted(int channel, bool muted) override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    bool validChannel(int channel) const { return open_ && channel >= 0 && channel < channels_; }

    bool open_ = false;
    int channels_ = 0;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> sounds_;
};

}  // namespace platform::sdl
