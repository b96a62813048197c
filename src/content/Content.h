#pragma once
// The game's content, folder by folder: each folder registers its own templates, sprites and
// clips, and adds the painters of its sprites. A new folder adds one line to the list.
#include <span>

#include "ui/FolderContent.h"

namespace game {

/// Every folder's content, in the order a run registers it.
std::span<const FolderContent> gameContent();

}  // namespace game
