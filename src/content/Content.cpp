/*
 * Lists the game's content folders in one constant table and hands it out as a span, pairing each
 * folder's registration function with the one that adds its painters.
 */
#include "content/Content.h"

#include "board/BoardContent.h"
#include "cashout/CashOutContent.h"
#include "keyboard/KeyboardContent.h"
#include "popups/art/PopupArt.h"
#include "popups/PopupContent.h"
#include "rewards/RewardsArt.h"
#include "rewards/RewardsContent.h"
#include "screen/ScreenContent.h"
#include "ui/UiContent.h"

namespace game {

namespace {
// Read row by row, left to right: the order here is the order of registration.
constexpr FolderContent kFolders[] = {
    {"screen", registerScreenContent, art::addLoadingArt},      {"ui", registerUiContent, art::addUiArt},
    {"board", registerBoardContent, art::addBoardArt},          {"rewards", registerRewardsContent, art::addRewardsArt},
    {"cashout", registerCashOutContent, art::addCashOutArt},    {"popups", registerPopupContent, art::addPopupArt},
    {"keyboard", registerKeyboardContent, art::addKeyboardArt},
};
}  // namespace

// The span points at static storage, so it stays valid throughout the run.
std::span<const FolderContent> gameContent() { return kFolders; }

}  // namespace game
