#pragma once
// The board's part of the game's content: its resources, the painters of its sprites and its
// part of the main scene.
namespace engine {
class GameObject;
class Resources;
}  // namespace engine
namespace game::art {
class ArtCatalog;
}

namespace game {

/// The card template "Prefabs/Card" and the card and board sprites.
void registerBoardContent(engine::Resources& resources);
/// The board "frameBg" with its bar, draw card, guide and effects, under the main canvas.
void buildBoard(engine::GameObject& canvas);

namespace art {
/// The painters of "Sprite/game/..." and "Sprite/board/...".
void addBoardArt(ArtCatalog& catalog);
}  // namespace art

}  // namespace game
