#pragma once
// Where the front end gets the pictures of sprites from: the game's content implements this,
// the app installs it once, and every renderer (window or screenshot) asks it by sprite path.
#include <string_view>

#include "engine/Math.h"
#include "platform/media/Picture.h"

namespace platform {

class Artwork {
public:
    virtual ~Artwork() = default;
    /// Paints the sprite at `path` into `out`, sized `size` picture units (the rectangle it is
    /// shown in, in design pixels). Unknown paths still paint something visible.
    virtual void paint(std::string_view path, engine::Vec2 size, Picture& out) const = 0;
};

/// The artwork renderers use from now on; null: every sprite is a neutral placeholder.
void installArtwork(const Artwork* artwork);
const Artwork* installedArtwork();

}  // namespace platform
