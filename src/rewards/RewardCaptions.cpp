/*
 * Builds the reward captions and titles for the current language. Each call looks the language up
 * again and returns a new string, and captions are made by joining a prefix, the amount and, for
 * cash, a suffix.
 */
#include "rewards/RewardCaptions.h"

#include "platform/core/Localization.h"
#include "state/Services.h"

namespace game {

namespace {
/// One text per language, tested in the order the money texts are.
struct Texts {
    // The tables below fill these fields by position, so reordering them would move texts to the
    // wrong language.
    const char* portuguese;
    const char* russian;
    const char* thai;
    const char* indonesian;
    const char* hindi;
    const char* other;

    // Names are matched exactly, including case, and any name not listed gets the last text. A
    // listed language returns its own field even when that is empty, with no fallback.
    std::string current() const {
        const std::string& language = Services::current().localization->currentLanguage();
        if (language == "Portuguese") return portuguese;
        if (language == "Russian") return russian;
        if (language == "Thai") return thai;
        if (language == "Indonesian") return indonesian;
        if (language == "Hindi") return hindi;
        return other;
    }
};

// The cash caption is a phrase around the amount; every prefix ends and every suffix begins
// with a space.
constexpr Texts kCashBefore{"Receba apenas ", "Всего ", "รับเงินเพียง ", "Hanya menerima ", "केवल ", "Only receive "};
// An empty suffix lets the caption end with the amount.
constexpr Texts kCashAfter{"", " рублей", " บาท", "", " प्राप्त करें", ""};
constexpr Texts kCoinBefore{"Receba apenas ", "Только получать ", "รับเท่านั้น ", "Hanya menerima ",
                            "केवल प्राप्त करें ", "Only receive "};
// Languages without a wording of their own repeat "Just " here, because the lookup does not fall
// back for them.
constexpr Texts kLotteryBefore{"Apenas ", "Just ", "Just ", "Cuma ", "Just ", "Just "};

constexpr Texts kSlotTitle{"Slot da Sorte", "Счастливый слот", "สล็อตนำโชค", "Slot Keberuntungan", "लकी स्लॉट",
                           "Lucky Slots"};
constexpr Texts kMergeTitle{"Prêmio de Fusão", "Награда за слияние", "รางวัลการรวม", "Hadiah Gabung", "मर्ज इनाम",
                            "Merge Reward"};
constexpr Texts kCoinTitle{"Prêmio em Moedas", "Награда монетами", "รางวัลเหรียญ", "Hadiah Koin", "सिक्का इनाम",
                           "Coin Reward"};
constexpr Texts kLotteryTitle{"Roda da Sorte", "Колесо удачи", "วงล้อนำโชค", "Roda Keberuntungan", "भाग्य चक्र",
                              "Lucky Wheel"};
constexpr Texts kClaim{"Receber", "Забрать", "รับรางวัล", "Klaim", "प्राप्त करें", "Claim"};
constexpr Texts kSpin{"Girar", "Крутить", "หมุน", "Putar", "घुमाएँ", "Spin"};
}  // namespace

std::string RewardCaptions::cashCaption(const std::string& amount) {
    // With amount "10", Russian gives "Всего 10 рублей" and Portuguese "Receba apenas 10".
    return kCashBefore.current() + amount + kCashAfter.current();
}

// No suffix is needed, since the number comes last in each language, Hindi included.
std::string RewardCaptions::coinCaption(int coins) { return kCoinBefore.current() + std::to_string(coins); }

std::string RewardCaptions::lotteryCaption(const std::string& amount) { return kLotteryBefore.current() + amount; }

std::string RewardCaptions::slotTitle() { return kSlotTitle.current(); }
std::string RewardCaptions::mergeTitle() { return kMergeTitle.current(); }
std::string RewardCaptions::coinTitle() { return kCoinTitle.current(); }
std::string RewardCaptions::lotteryTitle() { return kLotteryTitle.current(); }
std::string RewardCaptions::claimLabel() { return kClaim.current(); }
std::string RewardCaptions::spinLabel() { return kSpin.current(); }

}  // namespace game
