/*
 * Keeps the window's rectangle and full-screen flag as integers in the preference store, so that
 * the next start can open the window where it was.
 */
#include "WindowMemory.h"

#include <string_view>

#include "platform/core/PreferenceStore.h"
#include "state/StoredKeys.h"

namespace app {

namespace {
// Checked against the game's list of stored keys while compiling.
constexpr std::string_view kX = game::storedKey<int32_t>("windowX").key;
constexpr std::string_view kY = game::storedKey<int32_t>("windowY").key;
constexpr std::string_view kWidth = game::storedKey<int32_t>("windowWidth").key;
constexpr std::string_view kHeight = game::storedKey<int32_t>("windowHeight").key;
constexpr std::string_view kFullscreen = game::storedKey<int32_t>("windowFullscreen").key;
}  // namespace

std::optional<platform::media::WindowPlacement> recallWindow(const platform::PreferenceStore& store) {
    // Without a stored size there is nothing to restore, and the caller gets no placement; a
    // missing position only falls back to 0,0.
    if (!store.has(kWidth) || !store.has(kHeight)) return std::nullopt;
    return platform::media::WindowPlacement{
        {store.getInt(kX, 0), store.getInt(kY, 0), store.getInt(kWidth, 0), store.getInt(kHeight, 0)},
        store.getInt(kFullscreen, 0) == 1};
}

void rememberWindow(platform::PreferenceStore& store, const platform::media::WindowPlacement& placement) {
    store.setInt(kX, placement.rect.x);
    store.setInt(kY, placement.rect.y);
    store.setInt(kWidth, placement.rect.w);
    store.setInt(kHeight, placement.rect.h);
    // Stored as 1 or 0; recallWindow() compares with 1, so another number reads as not full
    // screen.
    store.setInt(kFullscreen, placement.fullscreen ? 1 : 0);
}

}  // namespace app
