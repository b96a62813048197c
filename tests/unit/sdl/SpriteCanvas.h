#pragma once
// A soft translucent sprite on a software-rendered canvas, drawn as turned or stretched quads:
// shared by the tests of the ways such sprites are drawn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL.h>

#include "platform/sdl/SdlHandles.h"

namespace sprite_canvas {

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
constexpr int kSide = 600;

/// ARGB words of a soft ring on nothing: smooth colours, a wide transparent rim and middle.
inline std::vector<uint32_t> softRing(int width, int height) {
    std::vector<uint32_t> words(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x - width / 2.0, y - height / 2.0) / (height / 2.0);
            const double alpha = std::clamp(1 - std::fabs(d - 0.6) / 0.2, 0.0, 1.0);
            if (alpha <= 0) continue;
            const auto a = static_cast<uint32_t>(alpha * 230), r = static_cast<uint32_t>(x * 255 / width),
                       g = static_cast<uint32_t>(y * 255 / height);
            words[static_cast<size_t>(y) * width + x] = a << 24 | r << 16 | g << 8 | 0x80;
        }
    return words;
}

/// A software renderer over a grey surface (of `format`), and the texture of `words`.
struct Canvas {
    platform::sdl::SurfacePtr surface;
    platform::sdl::RendererPtr renderer;
    platform::sdl::TexturePtr texture;

    Canvas(const std::vector<uint32_t>& words, int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr) {
        if (!renderer) return;
        texture.reset(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
        SDL_UpdateTexture(texture.get(), nullptr, words.data(), width * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    std::vector<uint32_t> draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
        return after([&] {
            SDL_RenderGeometry(renderer.get(), texture.get(), vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
        });
    }
    /// The canvas's pixels after `drawing` over its grey.
    template <class Drawing>
    std::vector<uint32_t> after(Drawing&& drawing) {
        SDL_SetRenderDrawColor(renderer.get(), 90, 90, 90, 255);
        SDL_RenderClear(renderer.get());
        drawing();
        SDL_RenderFlush(renderer.get());
        std::vector<uint32_t> pixels(static_cast<size_t>(kSide) * kSide);
        for (int y = 0; y < kSide; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * kSide],
                        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                        kSide * 4u);
        return pixels;
    }
};

/// The texture as a quad turned by `degrees` about the canvas middle, `scale` output pixels a texel.
inline std::vector<SDL_Vertex> turnedQuad(int width, int height, double degrees, double scale, Uint8 alpha = 255) {
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    const double hw = width * scale / 2, hh = height * scale / 2;
    const double corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<SDL_Vertex> quad;
    for (int k = 0; k < 4; ++k)
        quad.push_back({{static_cast<float>(kSide / 2.0 + corners[k][0] * c - corners[k][1] * s),
                         static_cast<float>(kSide / 2.0 + corners[k][0] * s + corners[k][1] * c)},
                        {255, 255, 255, alpha},
                        {uvs[k][0], uvs[k][1]}});
    return quad;
}

/// Whether two ARGB words differ by more than a level of rounding in any channel.
inline bool apart(uint32_t p, uint32_t q) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>(p >> shift & 0xff) - static_cast<int>(q >> shift & 0xff)) > 1) return true;
    return false;
}

}  // namespace sprite_canvas
