/*
 * Ties one run's state object to the preference store and turns stored date texts into calendar
 * answers. The constructor fixes `today` and publishes the object through `current_`, which
 * instance() returns until the destructor clears it. The day tests convert a date key with
 * dateOf() and compare it with that fixed `today`.
 */
#include "state/GameDataSave.h"

#include <cassert>

#include "engine/Log.h"

namespace game {

GameDataSave::GameDataSave(platform::PreferenceStore& store, const engine::Clock& clock, engine::Random& random,
                           engine::Log& log)
    : access_{store, random}, log_(log), today(clock.localNow()) {
    current_ = this;
}

GameDataSave::~GameDataSave() {
    // When a newer object has already taken over `current_`, destroying the older one must not
    // unregister it.
    if (current_ == this) current_ = nullptr;
}

GameDataSave& GameDataSave::instance() {
    assert(current_ && "no run owns a GameDataSave");
    return *current_;
}

std::optional<PrefType> GameDataSave::declaredType(std::string_view key) {
    const int index = storedKeyIndex(key);
    if (index < 0) return std::nullopt;
    return kStoredKeys[index].type;
}

void GameDataSave::updateMaxCard(int32_t cardNo) {
    // An equal card also returns here, so repeats cost no store write.
    if (MaxCardNo >= cardNo) return;
    MaxCardNo = cardNo;
    LastMaxCard = cardNo;
}

bool GameDataSave::IsOneDay(const engine::DateTime& day1, const engine::DateTime& day2) {
    return day1.year == day2.year && day1.month == day2.month && day1.day == day2.day;
}

bool GameDataSave::IsLastDay(const engine::DateTime& day1, const engine::DateTime& day2) {
    if (day1.year != day2.year) return false;
    const bool nextDayOfTheMonth = day1.month == day2.month && day1.day == day2.day + 1;
    // From 30 April to 1 May the months differ by one (5 == 4 + 1) and day1.day is 1.
    const bool firstOfTheNextMonth = day1.month == day2.month + 1 && day1.day == 1;
    return nextDayOfTheMonth || firstOfTheNextMonth;
}

bool GameDataSave::IsSameDay() const { return IsOneDay(today, dateOf(ContinuousSaveToday)); }
bool GameDataSave::IsLastDay() const { return IsLastDay(today, dateOf(ContinuousEntryTime)); }
bool GameDataSave::IsDaySigin() const { return IsOneDay(today, dateOf(SiginDataTime)); }

engine::DateTime GameDataSave::dateOf(const StoredValue<std::string>& dateKey) const {
    if (const auto date = parseDateText(dateKey.get())) return *date;
    log_.info("the stored date \"" + std::string(dateKey.key()) +
              "\" is not a date text; it counts as 1 January of year 1");
    return engine::DateTime{};
}

}  // namespace game
