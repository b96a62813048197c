#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <chrono>

#include "engine/Log.h"
#include "platform/media/WaveFile.h"

namespace platform::sdl {

namespace {
/// Every sound is mono and none is panned: a mono mix keeps each loaded sound once, where a
/// stereo one would hold it twice over; SDL spreads the mix to both speakers of a stereo device.
constexpr int kMonophonic = 1;
}  // namespace

SdlAudioDevice::SdlAudioDevice(engine::Log& log, std::string mixerFile) : log_(log), mixerFile_(std::move(mixerFile)) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (opening_.valid()) take(opening_.get());
    if (mixer_) {
        mixer_->haltChannel(-1);
        sounds_.clear();
        mixer_->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::beginOpening() {
    if (!opened_ && !opening_.valid())
        opening_ = std::async(std::launch::async, [file = mixerFile_] {
            Opening opening = openDevice(file);
            // SDL frees what it keeps per thread (its error message) only for threads it made.
            SDL_TLSCleanup();
            return opening;
        });
}

bool SdlAudioDevice::finishOpening() {
    if (!opened_) {
        if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        take(opening_.get());
    }
    return true;
}

void SdlAudioDevice::open() {
    beginOpening();
    if (opening_.valid()) take(opening_.get());
}

SdlAudioDevice::Opening SdlAudioDevice::openDevice(const std::string& mixerFile) {
    MixerLibrary library = MixerLibrary::load(mixerFile);
    if (!library.functions) return {std::nullopt, library.error};
    // Safe beside the main thread's events and drawing: SDL counts what it started part by part,
    // and this starts and stops only its audio (the events it implies stay started by the
    // window). SDL's error message is per thread, so it is read here.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {std::nullopt, SDL_GetError()};
    if (library.functions->openAudio(kRate, AUDIO_S16SYS, kMonophonic, kBufferFrames) != 0) {
        std::string failure = SDL_GetError();
        // Stopped here, where its wait for the driver's device watcher (up to 0.1 s with ALSA
        // and no sound card) holds up no frame, and the watcher stops waking up for nothing.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {std::nullopt, failure};
    }
    return {library.functions, {}};
}

void SdlAudioDevice::take(Opening opening) {
    opened_ = true;
    if (!opening.mixer) {
        log_.info("No sound device (" + opening.failure + "): the game runs silent");
        return;
    }
    mixer_ = opening.mixer;
    mixer_->allocateChannels(channelCount());
    for (int channel = 0; channel < channelCount(); ++channel)
        if (muted_[static_cast<size_t>(channel)]) mixer_->volume(channel, 0);
}

void SdlAudioDevice::addSound(const std::string& name, const std::vector<int16_t>& samples, int sampleRate) {
    if (!mixer_) return;
    const std::vector<uint8_t> wave = media::makeWave(samples, sampleRate);
    if (Mix_Chunk* chunk = mixer_->loadWave(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1))
        sounds_.insert_or_assign(name, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk, ChunkFree{&*mixer_}));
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
