#include "platform/sdl/WindowSurfaceWarmUp.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <future>

namespace platform::sdl {

namespace {
/// Maps every page of `bytes` at `pixels` writable in one system call, writing nothing. Where
/// the system cannot, the first clear faults them in as before.
void mapPages(void* pixels, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(pixels);
    const uintptr_t begin = start & ~(page - 1);
    madvise(reinterpret_cast<void*>(begin), start + bytes - begin, MADV_POPULATE_WRITE);
#else
    (void)pixels;
    (void)bytes;
#endif
}
}  // namespace

void warmUpWindowSurface(SDL_Window* window, SDL_Renderer* renderer) {
    // The surface the software renderer draws into: asked for again, it is not made anew.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    std::future<void> mapped;
    if (surface && surface->pixels)
        mapped = std::async(std::launch::async, mapPages, surface->pixels,
                            static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h));
    SDL_RenderPresent(renderer);
    if (mapped.valid()) mapped.wait();
}

}  // namespace platform::sdl
