/*
 * Gathers the painters of all content folders into one catalogue, then paints a sprite path by
 * looking it up there.
 */
#include "content/art/GameArtwork.h"

#include <algorithm>

#include "content/Content.h"
#include "ui/art/ArtKit.h"

namespace game {

GameArtwork::GameArtwork() {
    for (const FolderContent& folder : gameContent()) folder.addArt(catalog_);
}

void GameArtwork::paint(std::string_view path, engine::Vec2 size, platform::Picture& out) const {
    if (const art::Painter* painter = catalog_.find(path)) {
        (*painter)(size, out);
        return;
    }
    // Radius and outline follow the shorter side: a 200 by 100 tile gets radius 18 and stroke 4.
    const float r = std::min(size.x, size.y) * 0.18f;
    out.roundRect({0, 0, size.x, size.y}, r, platform::Paint::vertical(art::hex(0xC9D1E3), art::hex(0x9AA6C2)));
    out.roundRect({0, 0, size.x, size.y}, r, platform::Paint::solid(art::hex(0xFFFFFF, 0.6f))).stroke =
        std::max(2.f, std::min(size.x, size.y) * 0.04f);
}

// Built on the first call, then shared.
const GameArtwork& gameArtwork() {
    static const GameArtwork artwork;
    return artwork;
}

}  // namespace game
