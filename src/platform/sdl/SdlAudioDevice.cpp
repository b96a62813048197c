#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <memory>
#include <span>
#include <utility>

#include "engine/Log.h"

namespace platform::sdl {

namespace {
/// Every sound is mono and none is panned: a mono mix keeps each sound once, where a stereo
/// one would hold it twice over; SDL spreads the mix to both speakers of a stereo device.
constexpr Uint8 kMonophonic = 1;

void runSilent(engine::Log& log, const std::string& reason) {
    log.info("No sound device (" + reason + "): the game runs silent");
}
}  // namespace

class SdlAudioDevice::MixerLock {
public:
    explicit MixerLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~MixerLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

SdlAudioDevice::~SdlAudioDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);  // waits for the audio thread
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::open() {
    if (opened_) return;
    opened_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return runSilent(log_, SDL_GetError());
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kMonophonic;
    wanted.samples = kBufferFrames;
    wanted.callback = fillBuffer;
    wanted.userdata = this;
    // No format asked back: SDL converts the mix to whatever the hardware takes, so the mixer
    // always fills buffers of exactly this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device_) {
        runSilent(log_, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);  // devices open paused
}

void SDLCALL SdlAudioDevice::fillBuffer(void* device, Uint8* buffer, int bytes) {
    // SDL's buffer is allocated for the format asked for, 16-bit samples, so aligned for them.
    static_cast<SdlAudioDevice*>(device)->mixer_.fill(
        std::span(reinterpret_cast<int16_t*>(buffer), static_cast<size_t>(bytes) / sizeof(int16_t)));
}

void SdlAudioDevice::addSound(const std::string& name, std::vector<int16_t> samples) {
    if (audible()) sounds_.insert_or_assign(name, std::make_shared<const std::vector<int16_t>>(std::move(samples)));
}

int SdlAudioDevice::openChannel() {
    MixerLock lock(device_);
    return mixer_.openChannel();
}

void SdlAudioDevice::play(int channel, const engine::AudioClip& clip, bool loop) {
    // A sound without samples still cuts the one before, as any new sound does.
    const auto found = sounds_.find(clip.name);
    media::SoundSamples sound = found == sounds_.end() ? nullptr : found->second;
    MixerLock lock(device_);
    mixer_.play(channel, std::move(sound), loop);
}

void SdlAudioDevice::stop(int channel) {
    MixerLock lock(device_);
    mixer_.stop(channel);
}

void SdlAudioDevice::setMuted(int channel, bool muted) {
    MixerLock lock(device_);
    mixer_.setMuted(channel, muted);
}

}  // namespace platform::sdl
