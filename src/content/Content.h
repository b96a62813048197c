#pragma once
// What each subsystem contributes to the game's content: resources (templates, sprites,
// clips) and its part of the scenes, built as code.
namespace engine {
class GameObject;
class Resources;
class World;
}

namespace game {

/// The board's card template and card sprites.
void registerBoardContent(engine::Resources& resources);
/// The main screen's templates (toast, fly-in items, panels) and sprites.
void registerMainScreenContent(engine::Resources& resources);
/// The sound clips and start-up sprites.
void registerStartupContent(engine::Resources& resources);

/// The loading scene (build index 0).
void buildLoadingScene(engine::World& world);
/// The board "frameBg" with its bar, draw card, guide and effects, under the main canvas.
void buildBoard(engine::GameObject& canvas);
/// The main screen (counters, bars, buttons, panel layers, fly-in canvas) under the canvas.
void buildMainScreen(engine::GameObject& canvas);
/// The sound player and the game-manager holder, kept across scenes.
void buildPersistentObjects(engine::World& world);

}  // namespace game
