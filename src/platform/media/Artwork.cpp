/*
 * Holds one process-wide artwork pointer, null at first, that it never deletes.
 */
#include "platform/media/Artwork.h"

namespace platform {

namespace {
const Artwork* installed = nullptr;
}

void installArtwork(const Artwork* artwork) { installed = artwork; }
const Artwork* installedArtwork() { return installed; }

}  // namespace platform
