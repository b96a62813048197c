#pragma once
// The face of a number card. Colours follow a colour-blind-safe palette, and neighbouring
// values also differ in lightness; the value is written twice: in the top band (all that shows
// when cards overlap down a column) and large in the lower half.
#include "ui/art/ArtKit.h"

namespace game::art {

struct CardColors {
    Color top, bottom;  ///< body gradient
    Color number;       ///< text on it
};

/// The colours of the card of `value` (2..2048; other values get the 2's colours).
CardColors cardColors(int value);
void paintCard(int value, Vec2 size, Picture& out);
/// The card of `value` in its own proportions, centred in `size` and `fill` of the size that
/// would just fit.
void paintCardCentred(int value, Vec2 size, float fill, Picture& out);

class ArtCatalog;
/// The painters of "Sprite/game/kp<value>_img".
void addCardArt(ArtCatalog& catalog);

}  // namespace game::art
