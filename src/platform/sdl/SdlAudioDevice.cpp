#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/Log.h"
#include "platform/media/WaveFile.h"

namespace platform::sdl {

namespace {
/// Every sound is mono and none is panned: a mono mix keeps each loaded sound once, where a
/// stereo one would hold it twice over; SDL spreads the mix to both speakers of a stereo device.
constexpr int kMonophonic = 1;

void runSilent(engine::Log& log, const std::string& reason) {
    log.info("No sound device (" + reason + "): the game runs silent");
}
}  // namespace

SdlAudioDevice::SdlAudioDevice(engine::Log& log, std::string mixerFile) : log_(log), library_(std::move(mixerFile)) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (mixer_) {
        mixer_->haltChannel(-1);
        sounds_.clear();
        mixer_->closeAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::finishOpening() {
    if (!opened_ && !library_.loaded()) return false;
    open();
    return true;
}

void SdlAudioDevice::open() {
    if (opened_) return;
    opened_ = true;
    std::string error;
    const MixerFunctions* mixer = library_.functions(error);
    if (!mixer) return runSilent(log_, error);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return runSilent(log_, SDL_GetError());
    // Kept to the end even when no device opens: stopping it then would wait for its driver's
    // device watcher, about 0.1 s of a loading frame with ALSA and no sound card.
    audioStarted_ = true;
    if (mixer->openAudio(kRate, AUDIO_S16SYS, kMonophonic, kBufferFrames) != 0) return runSilent(log_, SDL_GetError());
    mixer_ = mixer;
    mixer_->allocateChannels(channelCount());
    for (int channel = 0; channel < channelCount(); ++channel)
        if (muted_[static_cast<size_t>(channel)]) mixer_->volume(channel, 0);
}

void SdlAudioDevice::addSound(const std::string& name, const std::vector<int16_t>& samples, int sampleRate) {
    if (!mixer_) return;
    const std::vector<uint8_t> wave = media::makeWave(samples, sampleRate);
    if (Mix_Chunk* chunk = mixer_->loadWave(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1))
        sounds_.insert_or_assign(name, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk, ChunkFree{mixer_}));
}

int SdlAudioDevice::openChannel() {
    muted_.push_back(false);
    if (mixer_) mixer_->allocateChannels(channelCount());
    return channelCount() - 1;
}

void SdlAudioDevice::play(int channel, const engine::AudioClip& clip, bool loop) {
    if (!validChannel(channel)) return;
    auto it = sounds_.find(clip.name);
    if (it == sounds_.end()) {
        mixer_->haltChannel(channel);  // the new sound cuts the old one, even when it has no samples
        return;
    }
    mixer_->playChannel(channel, it->second.get(), loop ? -1 : 0, -1);
}

void SdlAudioDevice::stop(int channel) {
    if (validChannel(channel)) mixer_->haltChannel(channel);
}

void SdlAudioDevice::setMuted(int channel, bool muted) {
    if (channel < 0 || channel >= channelCount()) return;
    muted_[static_cast<size_t>(channel)] = muted;
    if (mixer_) mixer_->volume(channel, muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace platform::sdl
