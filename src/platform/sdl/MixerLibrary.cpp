#include "platform/sdl/MixerLibrary.h"

#include <dlfcn.h>

namespace platform::sdl {

namespace {
/// Sets `function` to the library's `name`; a name it lacks joins `missing`.
template <typename Function>
void lookUp(void* library, const char* name, Function& function, std::string& missing) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) missing += (missing.empty() ? "" : ", ") + std::string(name);
}
}  // namespace

MixerLibrary MixerLibrary::load(const std::string& fileName) {
    // It stays loaded until the process ends, as a linked library would: closing it would run
    // the exit code of its decoders' libraries early.
    void* library = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return {std::nullopt, dlerror()};
    MixerFunctions f;
    std::string missing;
    lookUp(library, "Mix_OpenAudio", f.openAudio, missing);
    lookUp(library, "Mix_CloseAudio", f.closeAudio, missing);
    lookUp(library, "Mix_AllocateChannels", f.allocateChannels, missing);
    lookUp(library, "Mix_LoadWAV_RW", f.loadWave, missing);
    lookUp(library, "Mix_FreeChunk", f.freeChunk, missing);
    lookUp(library, "Mix_PlayChannelTimed", f.playChannel, missing);
    lookUp(library, "Mix_HaltChannel", f.haltChannel, missing);
    lookUp(library, "Mix_Volume", f.volume, missing);
    if (!missing.empty()) return {std::nullopt, fileName + " lacks " + missing};
    return {f, {}};
}

}  // namespace platform::sdl
