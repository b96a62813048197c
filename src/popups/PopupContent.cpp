/*
 * Makes the small pop-ups known to the engine's resources: first the size of every sprite in a
 * table, then a builder function for every panel under that panel's path. Pictures are not part of
 * it; addPopupArt in PopupArt.cpp supplies a painter for each path in the table. The two lists are
 * tied by the path strings alone, so a renamed sprite must change in both.
 */
#include "popups/PopupContent.h"

#include "engine/Resources.h"
#include "popups/DeveloperMenu.h"
#include "popups/PopCheckInPanel.h"
#include "popups/PopFiveStar.h"
#include "popups/PopFlyMoney.h"
#include "popups/PopGiveMoney.h"
#include "popups/PopGiveMoney200.h"
#include "popups/PopMerge2048Success.h"
#include "popups/PopSettingPanel.h"

namespace game {

namespace {
// The size is the one the templates lay the sprite out at, for example 180 by 90 for a switch and
// 72 by 72 for a row icon.
struct PopupSprite {
    const char* path;
    engine::Vec2 size;
};
constexpr PopupSprite kSprites[] = {
    {"Sprite/popups/star_full", {140, 140}},      {"Sprite/popups/star_empty", {140, 140}},
    {"Sprite/popups/switch_on", {180, 90}},       {"Sprite/popups/switch_off", {180, 90}},
    {"Sprite/popups/icon_music", {72, 72}},       {"Sprite/popups/icon_sound", {72, 72}},
    {"Sprite/popups/icon_protocol", {72, 72}},    {"Sprite/popups/day_tile", {270, 300}},
    {"Sprite/popups/day_tile_gold", {830, 250}},  {"Sprite/popups/sign_mark", {130, 130}},
    {"Sprite/popups/cash_pile", {420, 340}},      {"Sprite/popups/coin_pile", {420, 340}},
    {"Sprite/popups/card2048_burst", {460, 340}},
};

// Panel needs a static kPath and a static buildTemplate that takes the root object. Both are
// resolved at compile time, so a panel lacking either fails to build here.
template <class Panel>
void addPanelTemplate(engine::Resources& resources) {
    resources.addTemplate(std::string(Panel::kPath), &Panel::buildTemplate);
}
}  // namespace

void registerPopupContent(engine::Resources& resources) {
    for (const PopupSprite& sprite : kSprites) resources.addSprite(sprite.path, sprite.size);
    addPanelTemplate<PopCheckInPanel>(resources);
    addPanelTemplate<PopFlyMoney>(resources);
    addPanelTemplate<PopGiveMoney>(resources);
    addPanelTemplate<PopGiveMoney200>(resources);
    addPanelTemplate<PopMerge2048Success>(resources);
    addPanelTemplate<PopFiveStar>(resources);
    addPanelTemplate<PopSettingPanel>(resources);
    addPanelTemplate<DeveloperMenu>(resources);
}

}  // namespace game
