/*
 * Checks GameDataSave's typed properties against the preference store behind them, using the
 * `data`, `store`, `random` and `logs` that the fixture supplies. A table pairs property accessors
 * with their store keys and defaults, and one visitor takes a row through default, write and read
 * back. Later tests cover the defaults with a random part, the split between the run's best card
 * and its stored copy, and reads that see outside writes. The last test builds its fixtures by
 * hand, because it watches the current instance appear and disappear with them.
 */
#include "state/GameDataSave.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <variant>

#include "support/GameStateFixture.h"

namespace {

using game::GameDataSave;
using game::PrefType;
using game::StoredValue;
using platform::PrefValue;

// A plain function pointer, so properties reached through different members or tiers share one
// type for each value type and can sit in the same table.
template <class T>
using Property = StoredValue<T>& (*)(GameDataSave&);

/// A property by name, and one of a withdrawal tier's record.
template <auto Member>
auto& property(GameDataSave& data) {
    // The member pointer is a template argument, which makes each instantiation a separate
    // function whose address converts to Property<T>.
    return data.*Member;
}
template <int Tier, auto Field>
auto& cashTier(GameDataSave& data) {
    // The tier index is fixed at compile time too, so cashTier<1, &Tier::step> needs no argument
    // beyond the data object.
    return data.CashTiers[Tier].*Field;
}
template <int Tier, auto Field>
auto& coinTier(GameDataSave& data) {
    return data.CoinTiers[Tier].*Field;
}
using Tier = GameDataSave::WithdrawalTier;

struct PropertyRow {
    // The accessor's return type selects the alternative, and visiting it gives the value type
    // back to the test body.
    std::variant<Property<int32_t>, Property<float>, Property<std::string>> property;
    std::string_view key;
    /// Empty for the keys whose default has a random part (tested on their own).
    std::optional<PrefValue> fallback;
};

// Walks the raw entries instead of calling a typed getter, so the caller compares the stored type
// as well as the value. An absent key gives nullopt, which equals no PrefValue.
std::optional<PrefValue> storedAt(const platform::PreferenceStore& store, std::string_view key) {
    std::optional<PrefValue> found;
    store.forEach([&](const std::string& k, const PrefValue& v) {
        if (k == key) found = v;
    });
    return found;
}

template <class T>
T sampleValue() {
    // These values differ from the defaults in the table and lie outside both random ranges, so a
    // write that did nothing would be noticed.
    if constexpr (std::is_same_v<T, int32_t>) return 123456;
    else if constexpr (std::is_same_v<T, float>) return 2.5f;
    else return "sample text";
}

class GameDataSaveTest : public ::testing::Test, protected test_support::GameStateFixture {};

TEST_F(GameDataSaveTest, EveryPropertyHasItsKeyTypeAndDefault) {
    // The default shared by the three date properties, which are stored and compared as text.
    const std::string minimumDate = "0001-01-01 00:00:00";
    // The literal's type is part of the expectation: 0.f expects a float property, 0 an integer
    // and std::string() a text. A new property needs a row here, or the check against kStoredKeys
    // below fails.
    const PropertyRow rows[] = {
        {property<&GameDataSave::MoneyAmount>, "paypal_amount", 0.f},
        {property<&GameDataSave::CoinAmount>, "money_amount", 0},
        {property<&GameDataSave::CardAmount>, "card_amount", 0},
        {property<&GameDataSave::PendingCardAmount>, "pending_card_amount", 0},
        {property<&GameDataSave::Count2048>, "count2048", 0},
        {property<&GameDataSave::LastMaxCard>, "lastMaxCard", 0},
        {property<&GameDataSave::cardHistory>, "cardHistory", std::string()},
        {property<&GameDataSave::initCard>, "initCard", 0},
        {property<&GameDataSave::guideStep>, "guideStep", 0},
        {property<&GameDataSave::FirstInterstitial>, "FirstInterstitial", 0},
        {property<&GameDataSave::FirstMoneyReward>, "firstMoneyReward", 0},
        {property<&GameDataSave::FirstCoinReward>, "firstCoinReward", 0},
        {property<&GameDataSave::FirstLotteryReward>, "firstLotteryReward", 0},
        {property<&GameDataSave::SiginTimes>, "siginTimes", 0},
        {property<&GameDataSave::SiginDataTime>, "SiginDataTime", minimumDate},
        {property<&GameDataSave::ContinuousEntryDays>, "ContinuousEntryDays", 0},
        {property<&GameDataSave::Today2048Num>, "Today2048Num", 0},
        {property<&GameDataSave::ContinuousNewDay>, "ContinuousNewDay", 0},
        {property<&GameDataSave::ContinuousEntryTime>, "ContinuousEntryTime", minimumDate},
        {property<&GameDataSave::ContinuousSaveToday>, "ContinuousSaveToday", minimumDate},
        {property<&GameDataSave::startTime>, "startTime", 0},
        {property<&GameDataSave::HasInitDavuda>, "hasInitDavuda", 0},
        {property<&GameDataSave::VideoCount>, "videoCount", 0},
        {property<&GameDataSave::LTV>, "LTV", 0.f},
        {property<&GameDataSave::NumType>, "NumType", 1},
        {property<&GameDataSave::IsNature>, "isNature", 0},
        {property<&GameDataSave::StepVideos>, "stepVideos", 0},
        {property<&GameDataSave::MoneyPayType>, "moneyPayType", 0},
        {cashTier<0, &Tier::step>, "cash1000Step", 0},
        {cashTier<1, &Tier::step>, "cash1500Step", 0},
        {cashTier<2, &Tier::step>, "cash2000Step", 0},
        {cashTier<0, &Tier::email>, "money1000Email", std::string()},
        {cashTier<1, &Tier::email>, "money1500Email", std::string()},
        {cashTier<2, &Tier::email>, "money2000Email", std::string()},
        {cashTier<0, &Tier::timestamp>, "money1000ts", 0},
        {cashTier<1, &Tier::timestamp>, "money1500ts", 0},
        {cashTier<2, &Tier::timestamp>, "money2000ts", 0},
        {property<&GameDataSave::money1000Remain>, "money1000Remain", std::nullopt},
        {property<&GameDataSave::coin1000Remain>, "coin1000Remain", std::nullopt},
        {property<&GameDataSave::ConvertIndex>, "convertIndex", 0},
        {coinTier<0, &Tier::step>, "coin6800Step", 0},
        {coinTier<1, &Tier::step>, "coin12800Step", 0},
        {coinTier<2, &Tier::step>, "coin17800Step", 0},
        {coinTier<0, &Tier::timestamp>, "coin6800ts", 0},
        {coinTier<1, &Tier::timestamp>, "coin12800ts", 0},
        {coinTier<2, &Tier::timestamp>, "coin17800ts", 0},
        {coinTier<0, &Tier::email>, "coin6800Email", std::string()},
        {coinTier<1, &Tier::email>, "coin12800Email", std::string()},
        {coinTier<2, &Tier::email>, "coin17800Email", std::string()},
    };
    // Collects the keys this test accounts for. The two audio keys go in first because they have
    // constants but no property row; the rows and the window keys follow.
    std::set<std::string_view> listed{GameDataSave::kMusicOnKey, GameDataSave::kSoundOnKey};
    for (const PropertyRow& row : rows) {
        SCOPED_TRACE(row.key);
        listed.insert(row.key);
        std::visit(
            [&](auto member) {
                // Binds by reference to the live property in `data`, so the assignment below goes
                // to the store and not to a copy.
                auto& property = member(data);
                using T = decltype(property.get());
                EXPECT_EQ(property.key(), row.key);
                EXPECT_EQ(GameDataSave::declaredType(row.key), game::prefTypeOf<T>());
                if (row.fallback) {
                    // Guards the std::get below, which throws on another type. Inside the lambda,
                    // a failed ASSERT leaves only this row's visit, and the loop goes on to the
                    // next row.
                    ASSERT_TRUE(std::holds_alternative<T>(*row.fallback)) << "the table row's default has another type";
                    EXPECT_EQ(property.get(), std::get<T>(*row.fallback));
                }
                // Has to come after the default is read and before the assignment below, which
                // creates the key.
                EXPECT_FALSE(store.has(row.key)) << "a read must not write";
                property = sampleValue<T>();
                // Looks at the store first, proving the key and the type written; the next line
                // then proves that the property reads the same entry.
                EXPECT_EQ(storedAt(store, row.key), PrefValue(sampleValue<T>()));
                EXPECT_EQ(property.get(), sampleValue<T>());
            },
            row.property);
    }
    // The audio keys and the window's (kept by the desktop front end) are typed too, and
    // nothing else is declared.
    EXPECT_EQ(GameDataSave::declaredType("music_on"), PrefType::Int);
    EXPECT_EQ(GameDataSave::declaredType("sound_on"), PrefType::Int);
    for (std::string_view window : {"windowX", "windowY", "windowWidth", "windowHeight", "windowFullscreen"}) {
        EXPECT_EQ(GameDataSave::declaredType(window), PrefType::Int) << window;
        listed.insert(window);
    }
    EXPECT_EQ(GameDataSave::kMusicOnDefault, 1);
    EXPECT_EQ(GameDataSave::kSoundOnDefault, 1);
    // The checks above show that the listed keys are declared; this loop shows the reverse, that
    // no declared key is absent from the list.
    for (const game::StoredKey& declared : game::kStoredKeys) EXPECT_TRUE(listed.count(declared.key)) << declared.key;
    // Near misses that must not match: another case, a trailing space, an empty key, and a member
    // name whose real key is "paypal_amount".
    for (std::string_view unknown : {"numtype", "NumType ", "", "MoneyAmount"})
        EXPECT_EQ(GameDataSave::declaredType(unknown), std::nullopt) << unknown;
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(GameDataSaveTest, RemainDefaultsAreDrawnAfreshUntilWrittenBack) {
    struct Case {
        // A reference, so that reads and the later write act on the property inside `data`.
        StoredValue<int32_t>& remain;
        int32_t base;
    };
    for (const Case& c : {Case{data.money1000Remain, 89868}, Case{data.coin1000Remain, 18478}}) {
        SCOPED_TRACE(c.remain.key());
        std::set<int32_t> seen;
        for (int i = 0; i < 50; ++i) {
            // The conversion to int32_t is itself a read and draws a number, so the value is taken
            // once and both bounds judge the same draw.
            const int32_t value = c.remain;
            EXPECT_GE(value, c.base);
            // Both ends are inclusive: money1000Remain gives 89868 to 90367, coin1000Remain 18478
            // to 18977.
            EXPECT_LE(value, c.base + 499);
            seen.insert(value);
        }
        EXPECT_GT(seen.size(), 1u) << "each read while absent draws again";

        const int32_t fixed = c.remain;
        c.remain = fixed;  // the owner reads once and writes back, which fixes the value
        // A copy of the generator taken after the write. If one of the five reads drew a number,
        // `random` would move ahead of its twin and the next seeds would differ.
        engine::Random twin = random;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(c.remain.get(), fixed);
        EXPECT_EQ(random.nextSeed(), twin.nextSeed()) << "a stored value draws nothing";
    }
}

TEST_F(GameDataSaveTest, UpdateMaxCardOnlyEverRaises) {
    data.resteMaxCard(16);
    // 8 is below the run's 16, so neither the run's value nor the store changes; resteMaxCard did
    // not write the store either.
    data.updateMaxCard(8);
    EXPECT_EQ(data.getMaxCardNo(), 16);
    EXPECT_FALSE(data.LastMaxCard.isStored());

    data.updateMaxCard(32);
    EXPECT_EQ(data.MaxCardNo, 32);
    EXPECT_EQ(data.LastMaxCard, 32);

    // After a 2048 card the board lowers the run's value; the stored one stays for the restart.
    data.resteMaxCard(4);
    EXPECT_EQ(data.getMaxCardNo(), 4);
    EXPECT_EQ(data.LastMaxCard, 32);
    // The comparison is with the run's value, 4, and not with the stored 32. So 8 counts as a
    // raise and replaces the stored 32, which therefore can go down.
    data.updateMaxCard(8);
    EXPECT_EQ(data.MaxCardNo, 8);
    EXPECT_EQ(data.LastMaxCard, 8);
}

TEST_F(GameDataSaveTest, PropertiesReadTheStoreEveryTime) {
    store.setInt("money_amount", 70);  // written by someone else, e.g. the automation driver
    EXPECT_EQ(data.CoinAmount + 1000, 1070);
    // Reads 70 from the store, adds 1000 and writes 1070 back; there is no cached amount that
    // could miss the outside write.
    data.CoinAmount = data.CoinAmount + 1000;
    EXPECT_EQ(store.getInt("money_amount", 0), 1070);
    data.CashTiers[0].email = "player@example.com";
    EXPECT_TRUE(data.CashTiers[0].email == "player@example.com");
    EXPECT_TRUE(data.CashTiers[1].email == "");
    data.CashTiers[1].email = data.CashTiers[0].email;  // copies the value, not the key
    EXPECT_EQ(store.getString("money1500Email", ""), "player@example.com");
    EXPECT_EQ(data.CashTiers[1].email.key(), "money1500Email");
}

TEST(GameDataSaveInstanceTest, TheLatestStateObjectIsTheInstanceUntilItIsDestroyed) {
    // Needs a moment with no state object alive, which is why this is a plain TEST and not one on
    // the fixture class.
    EXPECT_EQ(GameDataSave::tryInstance(), nullptr);
    {
        test_support::GameStateFixture run;
        EXPECT_EQ(&GameDataSave::instance(), &run.data);
    }
    // The end of the block destroyed `run`, and its state object must withdraw itself, or this
    // pointer would dangle.
    EXPECT_EQ(GameDataSave::tryInstance(), nullptr);
    test_support::GameStateFixture restarted;
    EXPECT_EQ(GameDataSave::tryInstance(), &restarted.data);
}

}  // namespace
