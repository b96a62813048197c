/*
 * A star tap stores the count and redraws the row from it; submitting logs that count, hands it to
 * AdWrap and hides the panel.
 */
#include "popups/PopFiveStar.h"

#include "engine/World.h"
#include "screen/AdWrap.h"

namespace game {

void PopFiveStar::ClickStar(int index) {
    fiveStar = index;
    if (index < 1 || index > kStars) return;
    // For index 3, i = 0 to 2 fill and 3 to 4 empty.
    for (int i = 0; i < kStars; ++i)
        if (engine::Image* star = stars[static_cast<size_t>(i)].get()) star->sprite = i < index ? starFull : starNull;
}

void PopFiveStar::FiveStar() {
    world().log().info("star:" + std::to_string(fiveStar));
    AdWrap::Instance().fiveStar(fiveStar);
    Hide();
}

}  // namespace game
