#pragma once
// The Noto fonts the game draws with: Latin (also Cyrillic, ₽, ₹), Thai (with ฿) and
// Devanagari, each regular and bold, shaped by HarfBuzz through SDL2_ttf. Each file is mapped
// into memory when its face is first drawn, so start-up pays only for the faces the first
// picture shows, and memory only for the parts of a file that are read; each pixel size gets
// its own font object, so glyphs stay cached across sizes (resizing one font would flush them
// every time). One library serves one thread at a time; each thread may have its own.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/GlyphSource.h"
#include "platform/media/MappedFile.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class FontLibrary final : public media::GlyphSource {
public:
    /// The Debian package that holds the fonts; named in the message when they are missing.
    static constexpr const char* kFontPackage = "fonts-noto-core";
    /// Font objects kept open at once; beyond it the least recently used ones are closed. Each
    /// holds its own copies of the font's shaping tables and glyphs (some 200 KB), and texts
    /// are drawn once into textures, so a few sizes at hand are enough.
    static constexpr size_t kMaxOpenSizes = 8;

    /// Loads the fonts from `CARDMERGE_FONT_DIR` or the system's Noto folder. Null, with a
    /// message naming the package to install, when a font file is missing or unreadable.
    static std::unique_ptr<FontLibrary> open(std::string& error);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Text in one font and colour (ARGB, straight alpha); null for empty text.
    SurfacePtr render(media::FontFace face, bool bold, int pixelSize, std::string_view text,
                      SDL_Color color = {255, 255, 255, 255});

    media::GlyphCoverage coverage(media::FontFace face, bool bold, int pixelSize, std::string_view text) override;
    bool provides(media::FontFace face, char32_t cp) override;
    float width(media::FontFace face, bool bold, int pixelSize, std::string_view text) override;
    float ascent(media::FontFace face, bool bold, int pixelSize) override;
    float descent(media::FontFace face, bool bold, int pixelSize) override;

private:
    struct FaceData {
        std::string path;
        media::MappedFile file;  ///< mapped on first use
        const char* script = nullptr;
    };
    FontLibrary() = default;
    TTF_Font* font(media::FontFace face, bool bold, int pixelSize);

    std::array<FaceData, 6> files_;  // face x weight
    std::map<uint64_t, FontPtr> open_;
    std::vector<uint64_t> openOrder_;
};

}  // namespace platform::sdl
