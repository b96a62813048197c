#include "RandomBot.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <map>

namespace killsweep {

namespace {

using game::automation::Json;
using Controls = std::vector<std::string>;

const Controls kClaim{"GetReward", "GetOnly", "close"};

/// What a player can press on each panel, by its class name. A control the panel's current
/// state hides is refused, which ends the run; its store is checked all the same.
const std::map<std::string, Controls>& panelControls() {
    static const std::map<std::string, Controls> controls{
        {"PopCheckInPanel", kClaim},
        {"PopGiveMoney", kClaim},
        {"PopGiveMoney200", {"GetReward", "close"}},
        {"PopMerge2048Success", kClaim},
        {"PopFiveStar", {"ClickStar1", "ClickStar2", "ClickStar3", "ClickStar4", "ClickStar5", "FiveStar", "close"}},
        {"PopSettingPanel", {"ChangeMusic", "ChangeSound", "ShowProtocol", "close"}},
        {"PopMergeSlot", kClaim},
        {"PopMergePanel", kClaim},
        {"PopMergePanelCoin", kClaim},
        {"PopLotteryPanel", kClaim},
        {"PopMoneyPanel",
         {"selectCashOut0", "selectCashOut1", "selectCashOut2", "selectPayType0", "selectPayType1", "selectPayType2",
          "selectPayType3", "selectPayType4", "selectPayType5", "modifyEmail", "Step1/Button", "Step1/Close",
          "Step3/CashOut", "Step4/CashOut", "close"}},
        {"PopMoneyPanel2",
         {"selectCashOut0", "selectCashOut1", "selectCashOut2", "selectPayType0", "selectPayType1", "modifyEmail",
          "Step1/Button", "Step1/Close", "close"}},
        {"KeyHelpPanel", {"close"}},
        {"DeveloperMenu",
         {"PopCheckInPanel", "PopFiveStar", "PopFlyMoney", "PopGiveMoney", "PopGiveMoney200", "PopMerge2048Success",
          "PopMergePanel", "PopMergePanelCoin", "PopMergeSlot", "PopLotteryPanel", "PopMoneyPanel", "PopMoneyPanel2",
          "PopSettingPanel", "close"}},
    };
    return controls;
}

const std::array<const char*, 15> kOpenable{
    "Pops/PopCheckInPanel", "Pops/PopFiveStar",         "Pops/PopFlyMoney",   "Pops/PopGiveMoney",
    "Pops/PopGiveMoney200", "Pops/PopMerge2048Success", "Pops/PopMergePanel", "Pops/PopMergePanelCoin",
    "Pops/PopMergeSlot",    "Pops/PopLotteryPanel",     "Pops/PopMoneyPanel", "Pops/PopMoneyPanel2",
    "Pops/PopSettingPanel", "Keys/KeyHelpPanel",        "Dev/DeveloperMenu"};

/// The main screen's buttons that open a panel.
const std::array<const char*, 5> kScreenButtons{"settingBtn", "btnCheckIn", "btnIphone", "btnMoney", "btnCoin"};

/// Keys of keyboard play: columns, picking up, deal, shuffle, music, help, back, developer menu.
const std::array<const char*, 16> kKeys{"1", "2", "3", "4", "shift+1", "shift+2", "shift+3", "shift+4",
                                        "d", "s", "m", "?", "shift+?", "escape",  "f1",      "x"};

/// Account texts typed into the two fields: a match, a mismatch, a phone number, no account
/// at all, nothing.
const std::array<std::array<const char*, 2>, 5> kAccounts{{{"player@example.org", "player@example.org"},
                                                           {"player@example.org", "other@example.org"},
                                                           {"5511987654321", "5511987654321"},
                                                           {"not an account", "not an account"},
                                                           {"\"\"", "\"\""}}};

/// How the withdrawal panels' stored step of their first tier picks the control its page shows.
struct WithdrawalSteps {
    const char* stepKey;
    std::map<int, std::string> pageControl;
};
const std::map<std::string, WithdrawalSteps>& withdrawalSteps() {
    static const std::map<std::string, WithdrawalSteps> steps{
        {"PopMoneyPanel",
         {"cash1000Step", {{0, "selectCashOut0"}, {1, "Step1/Button"}, {3, "Step3/CashOut"}, {4, "Step4/CashOut"}}}},
        {"PopMoneyPanel2", {"coin6800Step", {{0, "selectCashOut0"}, {1, "Step1/Button"}}}},
    };
    return steps;
}

std::string waitLine(double seconds) {
    char line[32];
    std::snprintf(line, sizeof line, "wait %.3f\n", seconds);
    return line;
}

}  // namespace

std::vector<std::string> RandomBot::runOptions(const std::string& dataDir) {
    const int roll = below(10);
    platform_ = roll < 6 ? "android" : roll < 9 ? "desktop" : "ios";
    adsOnScreen_.clear();
    std::vector<std::string> options{"--platform", platform_};
    if (chance(0.5)) {
        const std::string settings = dataDir + ".attributed.toml";
        std::ofstream(settings) << "[attribution]\nnetwork = \"Some Network\"\nanswerDelaySeconds = 0\n";
        options.insert(options.end(), {"--settings", settings});
    }
    return options;
}

std::string RandomBot::firstMoves() {
    std::string lines = "wait 5.5\n";
    if (chance(0.7)) lines += "pref guideStep 2\n";  // most runs play past the guide
    // Some runs begin as a player who made the ten cards of 2048 the card withdrawal asks for.
    if (chance(0.1)) lines += "pref card_amount 10\n";
    return lines;
}

std::string RandomBot::nextMove(const Json& dump, double maxWaitSeconds) {
    noteAds(dump);
    const Json& panels = dump["panels"];
    std::string move;
    if (!adsOnScreen_.empty()) move = adMove();
    else if (panels.empty()) move = boardMove(dump);
    else move = panelMove(dump, panels.back().get<std::string>());
    if (platform_ == "android" && adsOnScreen_.empty() && chance(0.05))
        move = (chance(0.5) ? "ad fail-load\n" : "ad fail-display\n") + move;
    return move + waitLine(std::uniform_real_distribution<double>(1.0 / 60, maxWaitSeconds)(random_));
}

void RandomBot::noteAds(const Json& dump) {
    if (platform_ != "android" || !dump.contains("ads")) return;
    for (const Json& ad : dump["ads"]) {
        const std::string kind = ad.value("kind", "");
        if (ad.value("settled", "") == "pending") adsOnScreen_.insert(kind);
        else adsOnScreen_.erase(kind);
    }
}

std::string RandomBot::adMove() {
    // The countdown may also run on: the ad keeps every touch while it plays.
    const int roll = below(10);
    if (roll < 6) return "ad complete\n";
    if (roll < 9) return "ad close\n";
    return "";
}

std::string RandomBot::boardMove(const Json& dump) {
    const int roll = below(100);
    if (roll < 40) return "drop-draw " + std::to_string(below(4)) + "\n";
    if (roll < 58) {
        const Json& columns = dump["columns"];
        const int from = below(4);
        const int height = columns.is_array() ? static_cast<int>(columns[from].size()) : 0;
        if (height == 0) return "drop-draw " + std::to_string(from) + "\n";
        return "move " + std::to_string(from) + " " + std::to_string(below(height)) + " " + std::to_string(below(4)) +
               "\n";
    }
    if (roll < 64) return "click DealButton\n";
    if (roll < 69) return "click ShuffleButton\n";
    if (roll < 77) return std::string("open ") + pick(kOpenable) + "\n";
    if (roll < 83) return std::string("click ") + pick(kScreenButtons) + "\n";
    if (roll < 91) return keyMove();
    if (roll < 96) return "clock +" + std::to_string(3600 * (1 + below(30))) + "\n";
    adsOnScreen_.clear();  // a new run: no ad plays
    return "restart\nwait 5.5\n";
}

std::string RandomBot::keyMove() { return std::string("key ") + pick(kKeys) + "\n"; }

std::string RandomBot::panelMove(const Json& dump, const std::string& panel) {
    const auto known = panelControls().find(panel);
    if (known == panelControls().end()) return "";  // a panel that closes by itself, or a toast
    if (chance(0.08)) return keyMove();             // keys reach the panel on top, or are refused
    const auto steps = withdrawalSteps().find(panel);
    if (steps != withdrawalSteps().end()) {
        if (chance(0.2)) return accountEntry(panel);
        const int step = dump.value("prefs", Json::object()).value(steps->second.stepKey, 0);
        const auto control = steps->second.pageControl.find(step);
        if (control != steps->second.pageControl.end() && chance(0.5))
            return "click " + panel + "/" + control->second + "\n";
    }
    return "click " + panel + "/" + pick(known->second) + "\n";
}

std::string RandomBot::accountEntry(const std::string& panel) {
    const auto& account = pick(kAccounts);
    return "type " + panel + "/Step1/InputField " + account[0] + "\ntype " + panel + "/Step1/InputField2 " +
           account[1] + "\n";
}

}  // namespace killsweep
