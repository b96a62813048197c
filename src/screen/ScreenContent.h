#pragma once
// The main screen's and start-up's part of the game's content: the sound clips, the loading
// scene with its sprites, the main screen, and the objects kept across scenes.
namespace engine {
class GameObject;
class Resources;
class World;
}  // namespace engine
namespace game::art {
class ArtCatalog;
}

namespace game {

/// The sound clips and the loading scene's sprites.
void registerScreenContent(engine::Resources& resources);
/// The loading scene (build index 0).
void buildLoadingScene(engine::World& world);
/// The main screen (counters, bars, buttons, panel layers, fly-in canvas) under the canvas.
void buildMainScreen(engine::GameObject& canvas);
/// The sound player and the game-manager holder, kept across scenes.
void buildPersistentObjects(engine::World& world);

namespace art {
/// The painters of "Sprite/loading/...".
void addLoadingArt(ArtCatalog& catalog);
}  // namespace art

}  // namespace game
