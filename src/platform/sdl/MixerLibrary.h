#pragma once
// SDL2_mixer, loaded on a thread of its own once the window shows its first picture instead
// of with the program: it links the decoders of every music format, two dozen libraries that
// cost the start-up about 10 ms (and that, mapped in beside the first picture, slow it down).
// The audio device calls the mixer only through the functions looked up here.
#include <SDL_mixer.h>

#include <future>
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

class MixerLibrary {
public:
    static constexpr const char* kFileName = "libSDL2_mixer-2.0.so.0";

    explicit MixerLibrary(std::string fileName = kFileName) : fileName_(std::move(fileName)) {}

    /// Starts loading the library, once.
    void beginLoading();
    /// Whether functions() would not wait.
    bool loaded() const;
    /// Waits for the load (begun if it was not): the functions, or null with the loader's
    /// reason in `error`.
    const MixerFunctions* functions(std::string& error);

private:
    struct Loaded {
        std::optional<MixerFunctions> functions;
        std::string error;
    };
    static Loaded load(const std::string& fileName);

    std::string fileName_;
    std::future<Loaded> loading_;
    std::optional<Loaded> loaded_;
};

}  // namespace platform::sdl
