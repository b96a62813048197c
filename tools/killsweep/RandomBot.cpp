#include "RandomBot.h"

#include <array>
#include <cstdio>
#include <map>
#include <vector>

namespace killsweep {

namespace {

using Controls = std::vector<std::string>;

const Controls kClaim{"GetReward", "GetOnly", "close"};

/// What a player can press on each panel, by its class name.
const std::map<std::string, Controls>& panelControls() {
    static const std::map<std::string, Controls> controls{
        {"PopCheckInPanel", kClaim},
        {"PopGiveMoney", kClaim},
        {"PopGiveMoney200", {"GetReward", "close"}},
        {"PopMerge2048Success", kClaim},
        {"PopFiveStar", {"ClickStar1", "ClickStar3", "ClickStar5", "FiveStar", "close"}},
        {"PopSettingPanel", {"ChangeMusic", "ChangeSound", "ShowProtocol", "close"}},
        {"PopMergeSlot", kClaim},
        {"PopMergePanel", kClaim},
        {"PopMergePanelCoin", kClaim},
        {"PopLotteryPanel", kClaim},
        {"PopMoneyPanel", {"selectCashOut0", "selectCashOut1", "selectPayType0", "selectPayType3", "modifyEmail",
                           "Step1/Button", "Step3/CashOut", "Step4/CashOut", "close"}},
        {"PopMoneyPanel2", {"selectCashOut0", "selectCashOut2", "modifyEmail", "Step1/Button", "Step3/CashOut",
                            "Step4/CashOut", "close"}},
        {"DeveloperMenu", {"PopMergePanel", "PopLotteryPanel", "PopFiveStar", "PopMerge2048Success", "close"}},
    };
    return controls;
}

const std::array<const char*, 13> kOpenable{
    "Pops/PopCheckInPanel", "Pops/PopFiveStar", "Pops/PopGiveMoney", "Pops/PopGiveMoney200",
    "Pops/PopMerge2048Success", "Pops/PopMergePanel", "Pops/PopMergePanelCoin", "Pops/PopMergeSlot",
    "Pops/PopLotteryPanel", "Pops/PopMoneyPanel", "Pops/PopMoneyPanel2", "Pops/PopSettingPanel", "Dev/DeveloperMenu"};

std::string waitLine(double seconds) {
    char line[32];
    std::snprintf(line, sizeof line, "wait %.3f\n", seconds);
    return line;
}

}  // namespace

std::string RandomBot::firstMoves() {
    std::string lines = "wait 5.5\n";
    if (chance(0.7)) lines += "pref guideStep 2\n";  // most runs play past the guide
    return lines;
}

std::string RandomBot::nextMove(const game::automation::Json& dump, double maxWaitSeconds) {
    const game::automation::Json& panels = dump["panels"];
    std::string move = panels.empty() ? boardMove(dump) : panelMove(panels.back().get<std::string>());
    return move + waitLine(std::uniform_real_distribution<double>(1.0 / 60, maxWaitSeconds)(random_));
}

std::string RandomBot::boardMove(const game::automation::Json& dump) {
    const int roll = below(100);
    if (roll < 45) return "drop-draw " + std::to_string(below(4)) + "\n";
    if (roll < 65) {
        const game::automation::Json& columns = dump["columns"];
        const int from = below(4);
        const int height = columns.is_array() ? static_cast<int>(columns[from].size()) : 0;
        if (height == 0) return "drop-draw " + std::to_string(from) + "\n";
        return "move " + std::to_string(from) + " " + std::to_string(below(height)) + " " + std::to_string(below(4)) + "\n";
    }
    if (roll < 73) return "click DealButton\n";
    if (roll < 79) return "click ShuffleButton\n";
    if (roll < 93) return std::string("open ") + kOpenable[static_cast<size_t>(below(kOpenable.size()))] + "\n";
    if (roll < 97) return "clock +" + std::to_string(3600 * (1 + below(30))) + "\n";
    return "restart\nwait 5.5\n";
}

std::string RandomBot::panelMove(const std::string& panel) {
    const auto known = panelControls().find(panel);
    if (known == panelControls().end()) return "";  // a panel that closes by itself, or a toast
    const bool moneyPanel = panel == "PopMoneyPanel" || panel == "PopMoneyPanel2";
    if (moneyPanel && chance(0.2))
        return "type " + panel + "/Step1/InputField player@example.org\ntype " + panel +
               "/Step1/InputField2 player@example.org\n";
    const Controls& controls = known->second;
    return "click " + panel + "/" + controls[static_cast<size_t>(below(static_cast<int>(controls.size())))] + "\n";
}

}  // namespace killsweep
