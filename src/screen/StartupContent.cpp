#include "content/Content.h"

// Placeholder until start-up lands.
namespace game {
void registerStartupContent(engine::Resources&) {}
void buildLoadingScene(engine::World&) {}
void buildPersistentObjects(engine::World&) {}
}  // namespace game
