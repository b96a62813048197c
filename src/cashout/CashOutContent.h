#pragma once
// The cash-out folder's part of the game's content: the two withdrawal pop-ups' templates and
// their sprites (the payment methods' badges, buttons, rows and fields).
namespace engine {
class Resources;
}
namespace game::art {
class ArtCatalog;
}

namespace game {

/// "Pops/PopMoneyPanel", "Pops/PopMoneyPanel2" and the "Sprite/cashout/..." sprites.
void registerCashOutContent(engine::Resources& resources);
void registerPopMoneyPanel(engine::Resources& resources);
void registerPopMoneyPanel2(engine::Resources& resources);

namespace art {
/// The painters of "Sprite/cashout/...".
void addCashOutArt(ArtCatalog& catalog);
}  // namespace art

}  // namespace game
