#pragma once
// A fingerprint of everything the renderer draws: which objects are shown, where, how big,
// turned, coloured, filled and with what text. Equal fingerprints on consecutive frames mean
// the picture did not change, so the window need not be drawn again; the loop also learns
// that a component animating through its own update (no tween) is still moving.
#include <cstdint>

namespace engine {
class World;
}

namespace platform::media {

uint64_t sceneSignature(engine::World& world);

}  // namespace platform::media
