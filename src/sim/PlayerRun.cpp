/*
 * Plays one simulated player on the headless game and turns what happens into hourly samples and
 * milestone times. play loops over sessions; within one, each step first books changes through
 * observe, then does one thing: ends a showing ad, answers the pop-up on top, opens a withdrawal
 * or moves on the board. Actions reach the game as driver commands through execute, and the
 * virtual clock decides when hours and sessions end. Merges, ads and milestones are booked only in
 * observe, so it must also run before a restart and before the final sample.
 */
#include "sim/PlayerRun.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "automation/BoardGestures.h"
#include "automation/ScriptDriver.h"
#include "board/CardDrag.h"
#include "board/GameFrame.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/sim/SimulatedAdNetwork.h"
#include "run/RunServices.h"
#include "screen/AndroidUtil.h"
#include "ui/ClassName.h"
#include "ui/PanelBase.h"
#include "ui/PanelManager.h"

namespace game::sim {

using automation::CommandKind;
using automation::ScriptCommand;

namespace {

/// A player's pace: a look at the screen and a decision twice a second.
constexpr double kThinkSeconds = 0.5;
/// The loading scene fills its bar for 5 s before the main scene is there.
constexpr double kLoadingSeconds = 5.5;
/// Moves tried before the player gives up on the board and deals or shuffles.
constexpr size_t kMoveTries = 12;
/// Looks at one pop-up that will not go before the player closes it, then ignores it.
constexpr int kTriesBeforeClose = 20;
constexpr double kDay = 86400;

/// Pop-ups whose claim offers a rewarded video (the multiplied reward) or a plain reward.
bool offersVideo(const std::string& panel) {
    // A panel listed here must have both a GetReward and a GetOnly button, as answerPanel clicks
    // one or the other.
    for (const char* name : {"PopCheckInPanel", "PopMergeSlot", "PopMergePanel", "PopMergePanelCoin",
                             "PopMerge2048Success", "PopLotteryPanel"})
        if (panel == name) return true;
    return false;
}

ScriptCommand command(CommandKind kind) {
    ScriptCommand c;
    c.kind = kind;
    return c;
}

ScriptCommand click(const std::string& path) {
    ScriptCommand c = command(CommandKind::Click);
    c.path = path;
    return c;
}

// Options override the seeded defaults; without fromAdNetwork the attribution network stays as
// seeded() set it.
GameOptions gameOptions(const SimOptions& options, uint64_t seed) {
    GameOptions game = GameOptions::seeded(seed);
    game.language = options.language;
    game.platform = options.platform;
    game.settings.adnetwork.loadFailureRate = options.loadFailureRate;
    game.settings.adnetwork.displayFailureRate = options.displayFailureRate;
    if (options.fromAdNetwork) game.settings.attribution.network = "Simulated ad network";
    return game;
}

}  // namespace

/// The headless run the player plays on, and what it stands on.
struct PlayerRun::Run {
    explicit Run(const PlayerSetup& setup) : clock(kSimStartUtc) {
        log.setSink([](engine::LogLevel, std::string_view) {});
        driver = std::make_unique<automation::ScriptDriver>(automation::HeadlessSetup{
            clock, audio, setup.store, log, gameOptions(setup.options, setup.seed), output, {}, {}});
    }
    engine::VirtualClock clock;
    engine::RecordingAudioDevice audio;
    engine::Log log;
    std::ostringstream output;
    // Declared last so that it is destroyed first, before the clock, audio, log and stream it was
    // given.
    std::unique_ptr<automation::ScriptDriver> driver;
};

// The other members are built from setup_, so it must stay declared first. The XOR gives the
// player's own choices a different seed from the game's, so the two do not draw the same numbers.
PlayerRun::PlayerRun(PlayerSetup setup)
    : setup_(std::move(setup)),
      random_(setup_.seed ^ 0x5eed5eed5eedULL),
      bot_(setup_.greedy),
      withdrawals_(setup_.seed, [this] { return watchesVideo(); }) {}

PlayerRun::~PlayerRun() = default;

PlayerResult PlayerRun::play() {
    result_ = {};
    result_.seed = setup_.seed;
    result_.greedy = setup_.greedy;
    // Every milestone gets its empty slot now, because observe indexes this list by milestone
    // number.
    result_.reached.assign(milestones().size(), std::nullopt);
    run_ = std::make_unique<Run>(setup_);
    ledger_.start(setup_.store);
    result_.startCash = ledger_.cash();
    const SimOptions& options = setup_.options;
    const double total = options.hours * 3600;
    // The time played ends the loop, not a count of sessions or days.
    for (int session = 0; playSeconds() < total; ++session) {
        if (session > 0) {
            observe();  // the run's ads and sounds before it ends
            // A day's sessions are spread evenly over the 12 hours from the start time. With 3 a
            // day, session 4 is day 1, slot 1: 13:00 on the second day. sessionsPerDay must be at
            // least 1.
            const int day = session / options.sessionsPerDay;
            const int slot = session % options.sessionsPerDay;
            const double planned = kSimStartUtc + day * kDay + slot * (12 * 3600.0 / options.sessionsPerDay);
            // The wall clock must not go back, so a session due before the last one ended starts
            // at the current time instead.
            run_->clock.setWall(std::max(planned, run_->clock.utcSeconds()));
            if (!execute(command(CommandKind::Restart))) throw std::runtime_error("the game could not restart");
        }
        wait(kLoadingSeconds);
        withdrawals_.newSession();
        openCheckIn();
        playSession(std::min(total, playSeconds() + options.sessionMinutes * 60));
    }
    observe();
    sampleHoursUpTo(total);
    // Adds the part hour at the end: 2.5 hours give samples at 1 and 2 and a third here. When the
    // last sample already covers the full time, nothing is added.
    if (result_.hours.empty() || result_.hours.back()[static_cast<size_t>(Metric::PlayHours)] < options.hours)
        result_.hours.push_back(snapshot());
    run_.reset();
    return result_;
}

void PlayerRun::playSession(double sessionEnd) {
    while (playSeconds() < sessionEnd) {
        step();
        // A step can run past the end of the session; the cap keeps that extra time from
        // completing an hour.
        sampleHoursUpTo(std::min(playSeconds(), sessionEnd));
        if (setup_.progress) setup_.progress(playSeconds() / (setup_.options.hours * 3600));
    }
}

void PlayerRun::step() {
    const std::string panel = observe();
    platform::SimulatedAdNetwork* network = run_->driver->game().platformServices().simulatedNetwork();
    if (network && network->showing()) {
        execute(command(CommandKind::AdComplete));  // the ad card takes every touch until it is over
        return;
    }
    // A pop-up is dealt with before anything under it, and a withdrawal that is due comes before
    // the next board move.
    if (!panel.empty()) answerPanel(panel);
    else if (const std::optional<std::string> button = withdrawals_.buttonToOpen(setup_.store)) execute(click(*button));
    else makeMove();
    // Also runs when nothing was done, as for a pop-up left alone, so that time moves on and the
    // session can end.
    wait(kThinkSeconds);
}

std::string PlayerRun::observe() {
    std::string panel = topPanel();
    ledger_.observe(setup_.store, panel);
    // Merges are recognised by their sound, an m followed by a digit: "m3" counts as one, "money"
    // does not.
    for (const std::string& sound : run_->audio.takePlayed())
        if (sound.size() > 1 && sound[0] == 'm' && std::isdigit(static_cast<unsigned char>(sound[1])))
            ++counted_[static_cast<size_t>(Metric::Merges)];
    for (const AdRequestRecord& ad : AndroidUtil::Instance().requests().takeChanged())
        if (ad.outcome == AdOutcome::Completed)
            ++counted_[static_cast<size_t>(ad.format == platform::AdFormat::Rewarded ? Metric::RewardedAds
                                                                                     : Metric::InterstitialAds)];
    // A filled slot is not checked again, so the first time stands even if a withdrawal later
    // takes the balance below the tier.
    for (size_t m = 0; m < milestones().size(); ++m)
        if (!result_.reached[m] && reached(milestones()[m], setup_.store))
            result_.reached[m] = Reached{playSeconds() / 3600, calendarDays()};
    return panel;
}

// Each call uses up a number from random_, which the board bot shares, so one call more or less
// changes the player's later choices for the same seed.
bool PlayerRun::watchesVideo() { return random_.range(0.f, 1.f) < static_cast<float>(setup_.options.videoShare); }

void PlayerRun::answerPanel(const std::string& panel) {
    if (panel == "PopFlyMoney") return;  // it pays and closes by itself
    // The first look at a pop-up counts 0. Looks 0 to 20 get the usual answer, 21 to 40 a click on
    // close, and from 41 on it is left alone; a different pop-up starts again at 0.
    stuckTries_ = panel == stuckOn_ ? stuckTries_ + 1 : 0;
    stuckOn_ = panel;
    if (stuckTries_ > 2 * kTriesBeforeClose) return;  // a pop-up that cannot be closed: play on under it
    if (stuckTries_ <= kTriesBeforeClose && WithdrawalPlayer::handles(panel)) {
        execute(withdrawals_.answer(panel, setup_.store));
        return;
    }
    // A withdrawal pop-up that outlasted its usual tries also ends up here and is closed like the
    // others.
    if (stuckTries_ > kTriesBeforeClose || EconomyLedger::sourceOf(panel) == Source::Other) {
        execute(click(panel + "/close"));
        return;
    }
    // The video draw is made only for panels with both buttons; elsewhere GetReward is the one way
    // to claim.
    if (offersVideo(panel)) execute(click(panel + (watchesVideo() ? "/GetReward" : "/GetOnly")));
    else execute(click(panel + "/GetReward"));
}

void PlayerRun::openCheckIn() {
    // A player looks at the calendar once a session; the check-in pop-up answers it.
    execute(click("btnCheckIn"));
}

void PlayerRun::makeMove() {
    std::string error;
    GameFrame* board = automation::BoardGestures::board(run_->driver->game().world(), error);
    engine::GameObject* drawCard = run_->driver->game().world().find("DrawCard");
    const CardDrag* draw = drawCard ? drawCard->getComponent<CardDrag>() : nullptr;
    // Without a board or a draw card there is nothing to rank; the step still waits and the next
    // one looks again.
    if (!board || !draw) return;
    auto columns = [board] {
        std::vector<std::vector<int>> values;
        for (int k = 0; k < 4; ++k) values.push_back(board->columnValues(k));
        return values;
    };
    const std::vector<std::vector<int>> before = columns();
    const std::vector<BoardMove> moves = bot_.rank(before, draw->cardNo, random_);
    // Moves are tried in the bot's order. Of 30 ranked moves only the first 12 are tried before
    // the shuffle below.
    for (size_t i = 0; i < std::min(kMoveTries, moves.size()); ++i) {
        const BoardMove& move = moves[i];
        ScriptCommand c;
        switch (move.kind) {
            case BoardMove::Kind::Deal: c = click("DealButton"); break;
            case BoardMove::Kind::DropDraw:
                c = command(CommandKind::DropDraw);
                c.column = move.column;
                break;
            case BoardMove::Kind::MoveStack:
                c = command(CommandKind::Move);
                c.column = move.column;
                c.card = move.card;
                c.target = move.target;
                break;
        }
        // A gesture can go through without the card being taken, so a drop or stack move counts
        // only if the columns changed. A deal counts as soon as its click is accepted.
        if (execute(c) && (move.kind == BoardMove::Kind::Deal || columns() != before)) return;
    }
    execute(click("ShuffleButton"));  // nothing the player tried was taken
}

// The driver hands back a value only on an error, so true means the command went through. Only the
// restart in play treats false as fatal; makeMove goes on to its next move, and the other callers
// ignore it.
bool PlayerRun::execute(const ScriptCommand& command) { return !run_->driver->execute(command).has_value(); }

void PlayerRun::wait(double seconds) {
    ScriptCommand c = command(CommandKind::Wait);
    c.seconds = seconds;
    execute(c);
}

// The next hour due is hours.size() + 1. A single wait across two hour marks adds two samples,
// both with the present totals. The small tolerance absorbs rounding, so 3599.9999999 s counts as
// a full hour.
void PlayerRun::sampleHoursUpTo(double playSeconds) {
    while (playSeconds >= 3600.0 * static_cast<double>(result_.hours.size() + 1) - 1e-6)
        result_.hours.push_back(snapshot());
}

// Order matters: counted_ is the base, the ledger adds its sums to it, and the set calls then
// overwrite their own entries from the store and clock.
Sample PlayerRun::snapshot() const {
    Sample sample = counted_;
    ledger_.addTo(sample);
    const platform::PreferenceStore& store = setup_.store;
    auto set = [&sample](Metric metric, double value) { sample[static_cast<size_t>(metric)] = value; };
    set(Metric::Cards2048, store.getInt("count2048", 0));
    set(Metric::VideoCount, store.getInt("videoCount", 0));
    set(Metric::StepVideos, store.getInt("stepVideos", 0));
    set(Metric::Ltv, store.getFloat("LTV", 0));
    set(Metric::CashBalance, ledger_.cash());
    set(Metric::CoinBalance, ledger_.coins());
    set(Metric::PlayHours, playSeconds() / 3600);
    set(Metric::CalendarDays, calendarDays());
    return sample;
}

// Play time comes from the steady clock, whereas play sets the wall clock ahead between sessions;
// that one feeds calendarDays.
double PlayerRun::playSeconds() const { return run_->clock.steadySeconds(); }

// Days count from 1 and turn at the start hour, not at midnight: 23 hours after the start is day
// 1, 25 hours after is day 2.
double PlayerRun::calendarDays() const { return std::floor((run_->clock.utcSeconds() - kSimStartUtc) / kDay) + 1; }

std::string PlayerRun::topPanel() const {
    // Panels open only in the UI root's layers, so the search stays out of the board and the
    // main screen, which hold most of the objects.
    const PanelManager* manager = PanelManager::existing();
    const engine::GameObject* uiRoot = manager ? manager->layerRoot(UIType::None) : nullptr;
    if (!uiRoot || !uiRoot->activeInHierarchy()) return {};
    std::vector<PanelBase*> panels;
    uiRoot->getComponentsInChildren(panels);
    // Searches from the back, so the last panel in the tree counts as the top one. A panel waiting
    // to be destroyed is still in the tree and must be passed over, or the player would answer a
    // pop-up that is already closed.
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel)
        if (!(*panel)->gameObject().destroyPending()) return className(typeid(**panel));
    return {};
}

}  // namespace game::sim
