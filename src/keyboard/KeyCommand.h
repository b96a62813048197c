#pragma once
// What a key asks the game for. The keys of the window (fullscreen, quit) are the front end's
// and never reach here.
#include <optional>

#include "engine/Keys.h"

namespace game {

struct KeyCommand {
    enum class Kind {
        Column,         ///< 1-4: the draw card, or the cards picked up, onto that column
        PickUp,         ///< Shift+1-4: pick up the end of that column, or one card more of it
        Back,           ///< Esc: put the cards back, or close the top pop-up
        Deal,           ///< D
        Shuffle,        ///< S
        Music,          ///< M: the music switch
        Help,           ///< ?: the key help
        DeveloperMenu,  ///< F1
    };
    Kind kind = Kind::Back;
    int column = -1;  ///< Column and PickUp: 0..3

    bool operator==(const KeyCommand&) const = default;

    /// The command of a key; none for a key the game has no use for.
    static std::optional<KeyCommand> of(const engine::KeyPress& key);
};

}  // namespace game
