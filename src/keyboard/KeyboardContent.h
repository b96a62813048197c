#pragma once
// The keyboard's part of the game's content: the key help's template and sprite, and the
// keyboard's object in the main scene.
namespace engine {
class GameObject;
class Resources;
}  // namespace engine
namespace game::art {
class ArtCatalog;
}

namespace game {

/// The key help template "Keys/KeyHelpPanel" and its key cap.
void registerKeyboardContent(engine::Resources& resources);
/// The object "Keyboard" that plays the keys, under the main canvas.
void buildKeyboard(engine::GameObject& canvas);

namespace art {
/// The painter of "Sprite/keys/...".
void addKeyboardArt(ArtCatalog& catalog);
}  // namespace art

}  // namespace game
