#pragma once
// Painters by sprite path. Each group of the game's art adds its painters here; the game's
// artwork looks a path up and paints it at the size it is shown.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "platform/media/Picture.h"

namespace game::art {

using Painter = std::function<void(engine::Vec2 size, platform::Picture& out)>;

class ArtCatalog {
public:
    void add(std::string path, Painter painter) { painters_[std::move(path)] = std::move(painter); }
    const Painter* find(std::string_view path) const {
        auto it = painters_.find(path);
        return it == painters_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Painter, std::less<>> painters_;
};

void addCardArt(ArtCatalog& catalog);     ///< "Sprite/game/kp<value>_img"
void addBoardArt(ArtCatalog& catalog);    ///< "Sprite/board/..."
void addUiArt(ArtCatalog& catalog);       ///< "Sprite/ui/..."
void addLoadingArt(ArtCatalog& catalog);  ///< "Sprite/loading/..."

}  // namespace game::art
