// The key cap of the key help: a light key with a darker lip below, as printed keys look.
#include <algorithm>

#include "keyboard/KeyHelpPanel.h"
#include "keyboard/KeyboardContent.h"
#include "ui/art/ArtCatalog.h"
#include "ui/art/ArtKit.h"

namespace game::art {

namespace {
void keyCap(Vec2 size, Picture& p) {
    const float r = std::min(18.f, size.y * 0.25f);
    const float lip = std::max(4.f, size.y * 0.08f);
    const Box body{2, 2, size.x - 4, size.y - 4};
    p.roundRect(body, r, Paint::solid(hex(0xA9B3D1)));
    p.roundRect({body.x, body.y, body.w, body.h - lip}, r, Paint::vertical(hex(0xFFFFFF), hex(0xE3E8F5)));
    p.roundRect(body, r, Paint::solid(hex(kInk, 0.25f))).stroke = 2;
}
}  // namespace

void addKeyboardArt(ArtCatalog& catalog) { catalog.add(KeyHelpPanel::kKeyCapSprite, keyCap); }

}  // namespace game::art
