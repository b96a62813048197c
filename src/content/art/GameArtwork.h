#pragma once
// The game's pictures, all drawn by code: cards, board, buttons, icons and the loading screen.
// The front end asks for a sprite path at the size it is shown; an unknown path gets a neutral
// rounded tile, so nothing the game shows is ever invisible.
#include "ui/art/ArtCatalog.h"
#include "platform/media/Artwork.h"

namespace game {

class GameArtwork final : public platform::Artwork {
public:
    GameArtwork();
    void paint(std::string_view path, engine::Vec2 size, platform::Picture& out) const override;
    /// Whether `path` has a painter of its own (not the neutral tile).
    bool knows(std::string_view path) const { return catalog_.find(path) != nullptr; }

private:
    art::ArtCatalog catalog_;
};

/// The one artwork of the process.
const GameArtwork& gameArtwork();

}  // namespace game
