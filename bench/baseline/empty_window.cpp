// The start-up baseline: the least an SDL2 + SDL2_ttf window app does before its first
// picture (open a window as the game does, load one font, draw one text, present). It prints
// the wall time of that first present as the game's --verbose log does, so
// tools/measure/startup.sh can time both the same way, side by side.
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>

namespace {
constexpr const char* kFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

long long unixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

int main() {
    // The renderer the game picks by default, so both pay the same for it.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    // The game's window size: nine tenths of the usable height, portrait 9:16.
    SDL_Rect usable{0, 0, 1080, 1920};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = usable.h * 9 / 10, width = height * 9 / 16;
    SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFont(kFont, 48);
    if (!renderer || !font) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Loading", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
    SDL_SetRenderDrawColor(renderer, 30, 42, 74, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{(width - text->w) / 2, (height - text->h) / 2, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);
    std::printf("first frame presented at unix ms %lld\n", unixMilliseconds());
    std::fflush(stdout);
    // Stays up like a window app until it is closed.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {}
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
