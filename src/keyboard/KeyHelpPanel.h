#pragma once
// The key help on `?`: every key of the game and of the window, with what it does, in the
// current language. A pop-up like the others: its close control, Esc or `?` again close it.
#include <string_view>

#include "engine/GameObject.h"
#include "ui/PanelBase.h"

namespace game {

class KeyHelpPanel final : public PanelBase {
public:
    static constexpr std::string_view kPath = "Keys/KeyHelpPanel";
    /// The key cap drawn behind each row's keys.
    static constexpr std::string_view kKeyCapSprite = "Sprite/keys/key_cap";
    /// The template (layout as code), beside the class.
    static void buildTemplate(engine::GameObject& root);

    void close() { Hide(); }
};

}  // namespace game
