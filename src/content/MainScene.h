#pragma once
namespace engine {
class World;
}

namespace game {

/// The main scene (build index 1): the canvas "Canvas" with the board and the main screen.
void buildMainScene(engine::World& world);

}  // namespace game
