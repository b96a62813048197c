#pragma once
// Everything the game remembers between runs, one typed property per stored key (the keys,
// types and defaults are in StoredKeys.h), plus the few values that live only for this run and
// the calendar tests. Properties read the store on every read and write it on every assignment.
// The object of the current run is GameDataSave::instance(); a restart makes a new one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "state/StoredValue.h"

namespace engine {
class Log;
}

namespace game {

class GameDataSave {
    // Declared before the properties, which bind to them.
    const StoreAccess access_;
    engine::Log& log_;

public:
    /// The audio switches, read and written by the audio and settings code (1 = on).
    static constexpr std::string_view kMusicOnKey = "music_on";
    static constexpr std::string_view kSoundOnKey = "sound_on";
    static constexpr int32_t kMusicOnDefault = storedKey<int32_t>(kMusicOnKey).intDefault;
    static constexpr int32_t kSoundOnDefault = storedKey<int32_t>(kSoundOnKey).intDefault;

    /// Becomes instance() until destroyed; `today` is the local date and time now.
    GameDataSave(platform::PreferenceStore& store, const engine::Clock& clock, engine::Random& random,
                 engine::Log& log);
    ~GameDataSave();
    GameDataSave(const GameDataSave&) = delete;
    GameDataSave& operator=(const GameDataSave&) = delete;

    /// The state object of the current run.
    static GameDataSave& instance();
    static GameDataSave* tryInstance() { return current_; }
    /// The type the game stores `key` as (every property key and the audio keys).
    static std::optional<PrefType> declaredType(std::string_view key);

    // This run only.
    /// The local date and time at creation; every day rule compares with it, so a run that
    /// passes midnight keeps its launch day.
    const engine::DateTime today;
    /// The highest card on the board in this run, toward the next 2048 card.
    int32_t MaxCardNo = 0;
    /// Owned by the merge logic.
    int32_t voidOperate = 0;

    /// Raises MaxCardNo and the stored LastMaxCard to `cardNo` when it is higher; else nothing.
    void updateMaxCard(int32_t cardNo);
    /// Sets MaxCardNo without touching LastMaxCard.
    void resteMaxCard(int32_t cardNo) { MaxCardNo = cardNo; }
    int32_t getMaxCardNo() const { return MaxCardNo; }

    // Day rules: calendar dates only, times of day never matter.
    static bool IsOneDay(const engine::DateTime& day1, const engine::DateTime& day2);
    /// Whether day1 is the day after day2: the next day of the same month, or the first of the
    /// month after day2's month in the same year (so never across a new year).
    static bool IsLastDay(const engine::DateTime& day1, const engine::DateTime& day2);
    /// Today is the day that Today2048Num counts (ContinuousSaveToday).
    bool IsSameDay() const;
    /// Today is the day after the last qualifying day (ContinuousEntryTime).
    bool IsLastDay() const;
    /// Today's check-in was made (SiginDataTime).
    bool IsDaySigin() const;
    /// `today` as a date text, the form the date keys store.
    std::string todayText() const { return writeDateText(today); }
    /// A date key's date; a text that is no date counts as the minimum date.
    engine::DateTime dateOf(const StoredValue<std::string>& dateKey) const;

    // Balances and the board.
    StoredValue<float> MoneyAmount{access_, storedKey<float>("paypal_amount")};
    StoredValue<int32_t> CoinAmount{access_, storedKey<int32_t>("money_amount")};
    StoredValue<int32_t> CardAmount{access_, storedKey<int32_t>("card_amount")};
    /// 2048 cards counted in Count2048 whose celebration has not yet added them to CardAmount.
    StoredValue<int32_t> PendingCardAmount{access_, storedKey<int32_t>("pending_card_amount")};
    StoredValue<int32_t> Count2048{access_, storedKey<int32_t>("count2048")};
    StoredValue<int32_t> LastMaxCard{access_, storedKey<int32_t>("lastMaxCard")};
    StoredValue<std::string> cardHistory{access_, storedKey<std::string>("cardHistory")};
    StoredValue<int32_t> initCard{access_, storedKey<int32_t>("initCard")};
    StoredValue<int32_t> guideStep{access_, storedKey<int32_t>("guideStep")};

    // First-claim flags of the reward pop-ups and the first interstitial.
    StoredValue<int32_t> FirstInterstitial{access_, storedKey<int32_t>("FirstInterstitial")};
    StoredValue<int32_t> FirstMoneyReward{access_, storedKey<int32_t>("firstMoneyReward")};
    StoredValue<int32_t> FirstCoinReward{access_, storedKey<int32_t>("firstCoinReward")};
    StoredValue<int32_t> FirstLotteryReward{access_, storedKey<int32_t>("firstLotteryReward")};

    // Daily check-in and the streak of qualifying days (date keys hold date texts).
    StoredValue<int32_t> SiginTimes{access_, storedKey<int32_t>("siginTimes")};
    StoredValue<std::string> SiginDataTime{access_, storedKey<std::string>("SiginDataTime")};
    StoredValue<int32_t> ContinuousEntryDays{access_, storedKey<int32_t>("ContinuousEntryDays")};
    StoredValue<int32_t> Today2048Num{access_, storedKey<int32_t>("Today2048Num")};
    StoredValue<int32_t> ContinuousNewDay{access_, storedKey<int32_t>("ContinuousNewDay")};
    StoredValue<std::string> ContinuousEntryTime{access_, storedKey<std::string>("ContinuousEntryTime")};
    StoredValue<std::string> ContinuousSaveToday{access_, storedKey<std::string>("ContinuousSaveToday")};

    // Launch, ads and attribution.
    StoredValue<int32_t> startTime{access_, storedKey<int32_t>("startTime")};
    StoredValue<int32_t> HasInitDavuda{access_, storedKey<int32_t>("hasInitDavuda")};
    StoredValue<int32_t> VideoCount{access_, storedKey<int32_t>("videoCount")};
    StoredValue<float> LTV{access_, storedKey<float>("LTV")};
    StoredValue<int32_t> NumType{access_, storedKey<int32_t>("NumType")};
    StoredValue<int32_t> IsNature{access_, storedKey<int32_t>("isNature")};
    StoredValue<int32_t> StepVideos{access_, storedKey<int32_t>("stepVideos")};

    // Withdrawals: one record per tier, tier 0 first (cash tiers 1000, 1500 and 2000; coin
    // tiers 6800, 12800 and 17800), so code that works per tier indexes a record.
    static constexpr int kWithdrawalTiers = 3;
    /// One withdrawal tier: the step it reached, the account entered, when its review began.
    struct WithdrawalTier {
        StoredValue<int32_t> step;
        StoredValue<std::string> email;
        StoredValue<int32_t> timestamp;  ///< seconds since the epoch
    };

    // Cash withdrawal.
    StoredValue<int32_t> MoneyPayType{access_, storedKey<int32_t>("moneyPayType")};
    /// "cash1000Step", "money1000Email", "money1000ts" and so on.
    WithdrawalTier CashTiers[kWithdrawalTiers] = {
        tier(storedKey<int32_t>("cash1000Step"), storedKey<std::string>("money1000Email"),
             storedKey<int32_t>("money1000ts")),
        tier(storedKey<int32_t>("cash1500Step"), storedKey<std::string>("money1500Email"),
             storedKey<int32_t>("money1500ts")),
        tier(storedKey<int32_t>("cash2000Step"), storedKey<std::string>("money2000Email"),
             storedKey<int32_t>("money2000ts")),
    };
    StoredValue<int32_t> money1000Remain{access_, storedKey<int32_t>("money1000Remain")};

    // Coin withdrawal.
    StoredValue<int32_t> coin1000Remain{access_, storedKey<int32_t>("coin1000Remain")};
    StoredValue<int32_t> ConvertIndex{access_, storedKey<int32_t>("convertIndex")};
    /// "coin6800Step", "coin6800Email", "coin6800ts" and so on.
    WithdrawalTier CoinTiers[kWithdrawalTiers] = {
        tier(storedKey<int32_t>("coin6800Step"), storedKey<std::string>("coin6800Email"),
             storedKey<int32_t>("coin6800ts")),
        tier(storedKey<int32_t>("coin12800Step"), storedKey<std::string>("coin12800Email"),
             storedKey<int32_t>("coin12800ts")),
        tier(storedKey<int32_t>("coin17800Step"), storedKey<std::string>("coin17800Email"),
             storedKey<int32_t>("coin17800ts")),
    };

private:
    WithdrawalTier tier(const StoredKey& step, const StoredKey& email, const StoredKey& timestamp) {
        return {{access_, step}, {access_, email}, {access_, timestamp}};
    }

    static inline GameDataSave* current_ = nullptr;
};

}  // namespace game
