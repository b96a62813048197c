#pragma once
// What one folder of the game adds to it: the templates, sprites and clips that every run
// registers, and the painters that draw its sprites. Each folder declares its pair in its own
// content header; src/content lists the folders once.
namespace engine {
class Resources;
}
namespace game::art {
class ArtCatalog;
}

namespace game {

struct FolderContent {
    const char* folder;
    void (*registerContent)(engine::Resources& resources);
    void (*addArt)(art::ArtCatalog& catalog);
};

}  // namespace game
