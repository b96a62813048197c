#pragma once
// A developer's way to every pop-up, also those the game's flow never opens: a button per
// registered pop-up template ("Pops/Pop..."), named after the pop-up's class. Tapping one closes
// the menu and opens that pop-up on the Normal layer. F1 toggles the menu in the window.
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "ui/PanelBase.h"

namespace engine {
class World;
}

namespace game {

class DeveloperMenu final : public PanelBase {
public:
    static constexpr std::string_view kPath = "Dev/DeveloperMenu";
    /// The template (layout as code), beside the class.
    static void buildTemplate(engine::GameObject& root);

    /// The pop-up templates the menu lists, in order.
    static std::vector<std::string> popupPaths(engine::World& world);
    /// Opens the menu above every panel, or closes it when it is open.
    static void toggle(engine::World& world);

    /// Closes the menu and opens the pop-up template at `path`.
    void open(const std::string& path);
    void close() { Hide(); }
};

}  // namespace game
