#pragma once
// The UI framework's part of the game's content: the shared interface sprites (panels,
// buttons, bars, counters, icons, the pop-up kit's parts), the toast and the fly-in items.
namespace engine {
class Resources;
}
namespace game::art {
class ArtCatalog;
}

namespace game {

/// The "Sprite/ui/..." sprites and the templates of the toast and the fly-in items.
void registerUiContent(engine::Resources& resources);

namespace art {
/// The painters of "Sprite/ui/...".
void addUiArt(ArtCatalog& catalog);
}  // namespace art

}  // namespace game
