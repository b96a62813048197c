#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"
#include "platform/media/WaveFile.h"

namespace platform::sdl {

namespace {
constexpr int kRate = 44100, kBufferFrames = 1024;
/// Every sound is mono: a mono mix keeps each loaded sound once, where a stereo one would hold
/// it twice over; SDL spreads the mix to both speakers of a stereo device.
constexpr int kChannels = 1;
}  // namespace

void SdlAudioDevice::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudioDevice::SdlAudioDevice(engine::Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.info(std::string("No sound device (") + SDL_GetError() + "): the game runs silent");
        return;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        log.info(std::string("No sound device (") + Mix_GetError() + "): the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    sounds_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::addSound(const std::string& name, const std::vector<int16_t>& samples, int sampleRate) {
    if (!open_) return;
    const std::vector<uint8_t> wave = media::makeWave(samples, sampleRate);
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1))
        sounds_[name].reset(chunk);
}

int SdlAudioDevice::openChannel() {
    const int channel = channels_++;
    if (open_) Mix_AllocateChannels(channels_);
    return channel;
}

void SdlAudioDevice::play(int channel, const engine::AudioClip& clip, bool loop) {
    if (!validChannel(channel)) return;
    auto it = sounds_.find(clip.name);
    if (it == sounds_.end()) {
        Mix_HaltChannel(channel);  // the new sound cuts the old one, even when it has no samples
        return;
    }
    Mix_PlayChannel(channel, it->second.get(), loop ? -1 : 0);
}

void SdlAudioDevice::stop(int channel) {
    if (validChannel(channel)) Mix_HaltChannel(channel);
}

void SdlAudioDevice::setMuted(int channel, bool muted) {
    if (validChannel(channel)) Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace platform::sdl
