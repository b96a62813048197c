#include "content/Content.h"

// Placeholder until the main screen lands.
namespace game {
void registerMainScreenContent(engine::Resources&) {}
void buildMainScreen(engine::GameObject&) {}
}  // namespace game
