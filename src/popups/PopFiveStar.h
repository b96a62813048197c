#pragma once
// The rating pop-up: the player picks one to five stars and submits; the count goes to the
// host, which decides what a rating leads to.
#include <array>
#include <string_view>

#include "engine/Lifetime.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/GameObject.h"
#include "ui/PanelBase.h"

namespace game {

class PopFiveStar final : public PanelBase {
public:
    static constexpr std::string_view kPath = "Pops/PopFiveStar";
    /// The template (layout as code), beside the class.
    static void buildTemplate(engine::GameObject& root);
    static constexpr int kStars = 5;

    const engine::Sprite* starNull = nullptr;
    const engine::Sprite* starFull = nullptr;
    /// star1 to star5, left to right.
    std::array<engine::Weak<engine::Image>, kStars> stars;

    /// Chooses `index` stars: the first `index` fill, the rest empty (1 to 5; any other index is
    /// kept but changes no star).
    void ClickStar(int index);
    /// Sends the chosen count to the host (0 without a click) and closes.
    void FiveStar();
    void close() { Hide(); }

    int chosenStars() const { return fiveStar; }

private:
    int fiveStar = 0;
};

}  // namespace game
