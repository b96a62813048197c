#include "screen/GameUIPanel.h"

// Placeholder bodies so the board links; the main-screen work replaces this file.
namespace game {

void GameUIPanel::updateUI() {}
void GameUIPanel::updateCard2048() {}
void GameUIPanel::updateCard2048Progress(int) {}
void GameUIPanel::reset2048Progress() {}
void GameUIPanel::updateProgressLoad() {}
void GameUIPanel::ShowMessage(const std::string&) {}
void GameUIPanel::ShowMoneyAnim() {}
void GameUIPanel::ShowCoinAnim() {}
void GameUIPanel::ShowCardAnim() {}
void GameUIPanel::initContinuousEntryDays() {}
void GameUIPanel::updateContinuousEntryDays() {}

}  // namespace game
