#pragma once
// SDL2_mixer, loaded by the game itself when it opens the sound device instead of with the
// program: it links the decoders of every music format, two dozen libraries that cost the
// start-up about 10 ms (and that, mapped in beside the first picture, slow it down). The audio
// device calls the mixer only through the functions looked up here.
#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace platform::sdl {

struct MixerFunctions {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWave = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
};

/// What loading the mixer gave: its functions, or none and the loader's reason.
struct MixerLibrary {
    static constexpr const char* kFileName = "libSDL2_mixer-2.0.so.0";

    /// Loads `fileName` and looks its functions up; slow (tens of libraries), so for a worker.
    static MixerLibrary load(const std::string& fileName);

    std::optional<MixerFunctions> functions;
    std::string error;
};

}  // namespace platform::sdl
