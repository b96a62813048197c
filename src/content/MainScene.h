#pragma once
namespace engine { class World; }

namespace game {

/// Design size of the screen, portrait.
inline constexpr float kDesignWidth = 1080;
inline constexpr float kDesignHeight = 1920;

/// The main scene (build index 1): the canvas "Canvas" with the board and the main screen.
void buildMainScene(engine::World& world);

}  // namespace game
