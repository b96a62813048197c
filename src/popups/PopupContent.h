#pragma once
// The small pop-ups' part of the game's content: their sprites and templates.
namespace engine {
class Resources;
}

namespace game {

/// Registers the sprites and the templates of the small pop-ups and the developer menu.
void registerPopupContent(engine::Resources& resources);

}  // namespace game
