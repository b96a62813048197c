#pragma once
// Textures of text runs for one renderer, in their colour (a tint baked in draws much faster
// in software than a modulated one), kept while they are on screen.
#include <string_view>
#include <utility>

#include "platform/media/FontRuns.h"
#include "platform/sdl/MakingTally.h"
#include "platform/sdl/SpriteTextures.h"

namespace platform::sdl {

class TextTextures {
public:
    /// Bytes of text textures kept: beyond it, those not on screen go, the longest unused first.
    static constexpr size_t kBudgetBytes = 2u << 20;

    TextTextures(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {
        cache_.setBudget(kBudgetBytes);
    }

    /// The run drawn in `color`; null for empty text.
    const TextureEntry* get(media::FontFace face, bool bold, int pixelSize, std::string_view text, Tint color);
    void endFrame() { cache_.endFrame(); }
    size_t bytes() const { return cache_.bytes(); }
    void keepOnlyHeld() { cache_.keepOnlyHeld(); }
    void clear() { cache_.clear(); }
    void hold(bool on) { cache_.hold(on); }
    void releaseHeld() { cache_.releaseHeld(); }
    /// The runs drawn since the last call.
    const MakingTally& made() const { return made_; }
    MakingTally takeMade() { return std::exchange(made_, {}); }

private:
    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    media::FrameCache<TextureEntry> cache_;
    MakingTally made_;
};

}  // namespace platform::sdl
