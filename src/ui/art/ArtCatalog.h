#pragma once
// Painters by sprite path. Each folder of the game adds the painters of its sprites here (see
// FolderContent); the game's artwork looks a path up and paints it at the size it is shown.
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
    void add(std::string_view path, Painter painter) { painters_[std::string(path)] = std::move(painter); }
    const Painter* find(std::string_view path) const {
        auto it = painters_.find(path);
        return it == painters_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Painter, std::less<>> painters_;
};

}  // namespace game::art
