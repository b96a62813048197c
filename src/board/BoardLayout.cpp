#include "content/Content.h"

// Placeholder until the board lands.
namespace game {
void registerBoardContent(engine::Resources&) {}
void buildBoard(engine::GameObject&) {}
}  // namespace game
