#pragma once
// The pictures of the small pop-ups: stars, switches, sign-in tiles and marks, and the big
// reward pictures of the gifts and the 2048 success. Painted by code at the size shown.
#include "ui/art/ArtCatalog.h"

namespace game::art {

/// "Sprite/popups/..."
void addPopupArt(ArtCatalog& catalog);

}  // namespace game::art
