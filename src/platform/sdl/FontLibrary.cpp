/*
 * Opens the font files and turns text into surfaces, alpha coverage and measurements. Drawing and
 * measuring calls all get their font object from font(), which keeps opened ones by face, weight
 * and pixel size and maps a file when it is first needed. Text that is empty, a size of zero or
 * less, or a font that cannot be opened gives an empty or zero result instead of an error. A lock
 * shared by all libraries guards opening and closing.
 */
#include "platform/sdl/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace platform::sdl {

namespace {
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/noto";
constexpr int kProbeSize = 32;  // glyph coverage does not depend on the size

struct FaceFile {
    media::FontFace face;
    const char* regular;
    const char* bold;
    const char* script;  // HarfBuzz does not guess the script in this SDL2_ttf; null: default
};
constexpr FaceFile kFaceFiles[] = {
    {media::FontFace::Latin, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", nullptr},
    {media::FontFace::Thai, "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "Thai"},
    {media::FontFace::Devanagari, "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", "Deva"},
};

// Regular and bold of a face sit side by side. `files_` has six slots, so face values must stay
// within 0 to 2; a new face needs a larger array as well as a row in kFaceFiles.
size_t slotIndex(media::FontFace face, bool bold) { return static_cast<size_t>(face) * 2 + (bold ? 1 : 0); }
// The slot fills the upper 32 bits and the size the lower, so no two fonts share a key: slot 3 at
// size 32 gives (3 << 32) | 32.
uint64_t fontKey(media::FontFace face, bool bold, int pixelSize) {
    return slotIndex(face, bold) << 32 | static_cast<uint32_t>(pixelSize);
}

std::string terminated(std::string_view text) { return std::string(text); }  // SDL2_ttf wants C strings

/// FreeType keeps the faces of all libraries in lists of its one engine: opening and closing
/// them is done one thread at a time, while drawing with a face only needs that face.
std::mutex& faceListLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::open(std::string& error) {
    // The lock lives only as long as this if statement. It must be released before the loop below,
    // since font() takes the same mutex, which is not recursive.
    if (const std::lock_guard<std::mutex> faces(faceListLock()); TTF_Init() != 0) {
        error = std::string("Cannot start the font engine: ") + TTF_GetError();
        return nullptr;
    }
    std::unique_ptr<FontLibrary> library(new FontLibrary());
    const char* custom = std::getenv("CARDMERGE_FONT_DIR");
    // A variable that is set but empty counts as unset.
    const std::string dir = custom && *custom ? custom : kSystemFontDir;
    for (const FaceFile& file : kFaceFiles)
        for (bool bold : {false, true}) {
            const std::string path = dir + "/" + (bold ? file.bold : file.regular);
            FaceData& data = library->files_[slotIndex(file.face, bold)];
            data.path = path;
            data.script = file.script;
            // Only the first face is opened now; the others are checked to be there.
            const bool usable = file.face == kFaceFiles[0].face && !bold
                                    ? library->font(file.face, bold, kProbeSize) != nullptr
                                    : std::ifstream(path, std::ios::binary).good();
            if (!usable) {
                error = "Missing font " + path + ": install the Debian package " + kFontPackage + " (apt-get install " +
                        kFontPackage + ")";
                return nullptr;
            }
        }
    return library;
}

FontLibrary::~FontLibrary() {
    const std::lock_guard<std::mutex> faces(faceListLock());
    // Fonts have to be closed before TTF_Quit, and while their mapped files still exist; left to
    // the member destructors, they would be closed after the library had shut down.
    open_.clear();
    TTF_Quit();
}

// The pointer stays owned by `open_`, and a later call may close that font to make room, so
// callers use it at once and do not store it. A font already open is returned without taking the
// lock.
TTF_Font* FontLibrary::font(media::FontFace face, bool bold, int pixelSize) {
    const uint64_t key = fontKey(face, bold, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) {
        // `openOrder_` runs from least to most recently used, so a hit moves its key to the back.
        std::erase(openOrder_, key);  // now the most recently used
        openOrder_.push_back(key);
        return it->second.get();
    }
    FaceData& data = files_[slotIndex(face, bold)];
    if (data.file.empty()) data.file = media::MappedFile(data.path);
    if (data.file.empty()) return nullptr;
    const std::span<const uint8_t> bytes = data.file.bytes();
    const std::lock_guard<std::mutex> faces(faceListLock());
    // SDL reads straight from the mapping without copying, and FreeType keeps reading from it as
    // glyphs are loaded, so `data.file` must stay mapped while the font is open. The 1 passed
    // below makes SDL2_ttf close the stream, not the memory.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    FontPtr font(TTF_OpenFontRW(source, 1, pixelSize));
    if (!font) return nullptr;
    if (data.script) TTF_SetFontScriptName(font.get(), data.script);
    // Light hinting: crisp enough at game sizes, and it skips the bytecode interpreter.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (open_.size() >= kMaxOpenSizes) {
        const uint64_t longestUnused = openOrder_.front();
        openOrder_.erase(openOrder_.begin());
        if (longestUnused != fontKey(face, bold, kProbeSize)) open_.erase(longestUnused);
    }
    openOrder_.push_back(key);
    return open_.emplace(key, std::move(font)).first->second.get();
}

SurfacePtr FontLibrary::render(media::FontFace face, bool bold, int pixelSize, std::string_view text, SDL_Color color) {
    TTF_Font* f = text.empty() || pixelSize <= 0 ? nullptr : font(face, bold, pixelSize);
    if (!f) return nullptr;
    SurfacePtr surface(TTF_RenderUTF8_Blended(f, terminated(text).c_str(), color));
    // Callers can rely on ARGB8888, whichever format the text was drawn in; coverage() reads its
    // alpha from the top byte.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

media::GlyphCoverage FontLibrary::coverage(media::FontFace face, bool bold, int pixelSize, std::string_view text) {
    media::GlyphCoverage out;
    const SurfacePtr glyphs = render(face, bold, pixelSize, text);
    if (!glyphs || SDL_LockSurface(glyphs.get()) != 0) return out;
    out.width = glyphs->w;
    out.height = glyphs->h;
    out.alpha.reserve(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond width x
        // 4.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) + y * glyphs->pitch);
        // Only alpha matters here, as the colour is the same throughout: 0x80FFFFFF >> 24 gives
        // 0x80, about half covered.
        for (int x = 0; x < out.width; ++x) out.alpha.push_back(static_cast<uint8_t>(row[x] >> 24));  // ARGB8888
    }
    SDL_UnlockSurface(glyphs.get());
    return out;
}

// Asks the regular weight only, so the answer for bold rests on both weights having the same
// characters.
bool FontLibrary::provides(media::FontFace face, char32_t cp) {
    TTF_Font* f = font(face, false, kProbeSize);
    return f && TTF_GlyphIsProvided32(f, cp) != 0;
}

float FontLibrary::width(media::FontFace face, bool bold, int pixelSize, std::string_view text) {
    TTF_Font* f = text.empty() || pixelSize <= 0 ? nullptr : font(face, bold, pixelSize);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, terminated(text).c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float FontLibrary::ascent(media::FontFace face, bool bold, int pixelSize) {
    TTF_Font* f = pixelSize > 0 ? font(face, bold, pixelSize) : nullptr;
    return f ? static_cast<float>(TTF_FontAscent(f)) : 0.f;
}

// SDL2_ttf gives the descent as a negative offset from the baseline; the sign is turned so that -7
// becomes a distance of 7.
float FontLibrary::descent(media::FontFace face, bool bold, int pixelSize) {
    TTF_Font* f = pixelSize > 0 ? font(face, bold, pixelSize) : nullptr;
    return f ? static_cast<float>(-TTF_FontDescent(f)) : 0.f;
}

}  // namespace platform::sdl
