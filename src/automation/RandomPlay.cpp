/*
 * Plays the game by chance and has the board audited. The constructor fills the store and starts a
 * run; each gesture() then closes panels, pushes pointer events into the world's input and runs
 * frames, which is when the game handles them. Every frame goes through frame(), so the clock, the
 * game and the audit stay in step. All choices come from one generator through pick(), so adding,
 * removing or reordering a pick() call changes everything a given seed does afterwards. The store
 * and the clock outlive a restart, while the Game object is replaced.
 */
#include "automation/RandomPlay.h"

#include <string>
#include <vector>

#include "automation/BoardGestures.h"
#include "automation/SceneLookup.h"
#include "board/BoardGeometry.h"
#include "board/CardMoveCard.h"
#include "board/GameFrame.h"
#include "run/Game.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "ui/PanelBase.h"

namespace game::automation {

namespace {
/// 2026-06-10 12:00 UTC, a fixed day.
constexpr double kStartUtc = 1781092800.0;
constexpr int kLongestPause = 25;  // frames between gestures: up to 0.4 s
constexpr int kLongestHold = 70;   // a press held still for up to 1.2 s
constexpr int kRestartOneIn = 30;  // gestures
constexpr int kFewestBeforeSettle = 3;
constexpr int kMostBeforeSettle = 10;
/// Every other seed plays on from a board of high cards, so that 2048 cards are made often.
constexpr const char* kSeasonedBoard = "1024_512+512_256_8+256_128_1024+64_1024";
// Equals the largest value in kSeasonedBoard; change the two together, as both are stored for the
// same board.
constexpr int kSeasonedHighest = 1024;
/// The upper band of a board card, which the card below it leaves uncovered.
constexpr engine::Vec2 kVisibleBand{0, 60};
}  // namespace

// store_ is built from log_, so log_ has to stay declared before it in the class. The store must
// be filled before startRun(), because the Game is constructed on it there.
RandomPlay::RandomPlay(uint64_t seed, BoardAuditCounts& counts)
    : counts_(counts), audit_(counts), random_(seed), seed_(seed), clock_(kStartUtc), store_(log_) {
    log_.setSink([](engine::LogLevel, std::string_view) {});
    store_.setInt("guideStep", 2);  // no guide hands: they move without end
    if (seed % 2 == 0) {
        store_.setInt("initCard", 1);
        store_.setString("cardHistory", kSeasonedBoard);
        store_.setInt("lastMaxCard", kSeasonedHighest);
    }
    startRun();
}

RandomPlay::~RandomPlay() = default;

void RandomPlay::startRun() {
    GameOptions options;
    // Each restart moves the seed on by one, so the new run has another seed but still a
    // repeatable one: seed 7 with 2 restarts counted gives 9.
    options.seed = seed_ + static_cast<uint64_t>(counts_.restarts);
    game_ = std::make_unique<Game>(options, clock_, audio_, store_, log_);
    std::string ignored;
    // Runs frames until the board can be found, so that gestures have something to act on; the
    // frame limit keeps a board that never appears from looping forever.
    for (int frames = 0; frames < RestWatch::kLimitFrames && !BoardGestures::board(game_->world(), ignored); ++frames)
        frame();
}

void RandomPlay::restart() {
    ++counts_.restarts;
    // The audit is handed the run while it still exists; after the reset below there is no game to
    // pass.
    audit_.runEnded(*game_);
    game_.reset();  // flushes the store, as a quit does
    startRun();
}

void RandomPlay::frame() {
    clock_.advance(kFrame);
    game_->frame(kFrame);
    audit_.frameRan(*game_);
}

void RandomPlay::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

// Gives 0 to n - 1, so pick(3) is 0, 1 or 2. n must be above zero, as the remainder by zero is
// undefined.
int RandomPlay::pick(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }

engine::Vec2 RandomPlay::jitter(engine::Vec2 point, float dx, float dy) {
    // pick(2001) gives 0 to 2000, which maps to a factor from -1 to 1. With d = 110 a pick of 500
    // gives 0.5 - 1 = -0.5, an offset of -55.
    const auto spread = [this](float d) { return d * (static_cast<float>(pick(2001)) / 1000.f - 1.f); };
    return point + engine::Vec2{spread(dx), spread(dy)};
}

void RandomPlay::gesture() {
    ++counts_.gestures;
    closePanels();
    // The number of case labels sets the weights out of 20: 6 draw card drops, 7 stack moves, 2
    // holds, 3 deals and, through the default, 2 shuffles.
    switch (pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: dropDrawCard(); break;
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12: moveStack(); break;
        case 13:
        case 14: holdCard(); break;
        case 15:
        case 16:
        case 17: pressButton("BottomBg/DealButton"); break;
        default:
            pressButton("BottomBg/ShuffleButton");
            audit_.shuffled();
            break;
    }
    frames(pick(kLongestPause + 1));
    audio_.takePlayed();  // the record of sounds would only grow
    if (pick(kRestartOneIn) == 0) restart();
    // The counter starts at 0, so the first gesture already settles the board. After that the next
    // settling is 3 + pick(8), or 3 to 10, gestures away.
    if (--gesturesToSettle_ <= 0) {
        settle();
        gesturesToSettle_ = kFewestBeforeSettle + pick(kMostBeforeSettle - kFewestBeforeSettle + 1);
    }
}

void RandomPlay::settle() {
    RestWatch rest;
    for (int frames = 0; frames < RestWatch::kLimitFrames; ++frames) {
        // Repeated before every frame, because a merge still playing out can open another panel
        // while the board settles.
        closePanels();
        frame();
        if (rest.atRest(game_->world())) break;
    }
    // Reached both when the board came to rest and when the frame limit ran out.
    audit_.atRest(*game_);
}

// Pop-ups opened by merges would cover the board; the player here plays the board only.
void RandomPlay::closePanels() {
    std::vector<PanelBase*> panels;
    for (engine::GameObject* root : game_->world().roots()) root->getComponentsInChildren(panels);
    for (PanelBase* panel : panels) panel->Hide();
}

void RandomPlay::dropDrawCard() {
    engine::GameObject* drawCard = game_->world().find("DrawCard");
    if (!drawCard) return;
    const engine::Vec2 from = SceneLookup::screenCentre(*drawCard);
    // One drop in ten goes anywhere on the 1080 by 1920 screen; the others land up to 110 across
    // and 400 up or down from the centre of a random column's drop area.
    const engine::Vec2 to = pick(10) == 0 ? engine::Vec2{static_cast<float>(pick(1080)), static_cast<float>(pick(1920))}
                                          : jitter(areaCentre(true, pick(BoardGeometry::kColumns)), 110, 400);
    drag(from, to);
}

void RandomPlay::moveStack() {
    engine::Vec2 from;
    // The target column is picked without regard to the source, so a stack may also be dropped
    // back on its own column.
    if (randomCardPoint(from)) drag(from, jitter(areaCentre(false, pick(BoardGeometry::kColumns)), 110, 400));
}

void RandomPlay::holdCard() {
    engine::Vec2 at;
    if (!randomCardPoint(at)) return;
    game_->world().input().push(engine::PointerAction::Down, at);
    frames(1 + pick(kLongestHold));
    game_->world().input().push(engine::PointerAction::Up, at);
    frame();
}

void RandomPlay::pressButton(const char* path) {
    engine::GameObject* button = game_->world().findPath(path);
    if (!button) return;
    const engine::Vec2 at = SceneLookup::screenCentre(*button);
    game_->world().input().push(engine::PointerAction::Down, at);
    // With 0 frames the press and the release are both queued and reach the game in the same
    // frame.
    frames(pick(3));
    game_->world().input().push(engine::PointerAction::Up, at);
    frame();
}

void RandomPlay::drag(engine::Vec2 from, engine::Vec2 to) {
    engine::Input& input = game_->world().input();
    input.push(engine::PointerAction::Down, from);
    frames(pick(3));
    // 2 to 8 moves, evenly spaced. With 4 steps from x = 100 to x = 500 they fall at 200, 300, 400
    // and 500, so the last move is already at the release point.
    const int steps = 2 + pick(7);
    for (int step = 1; step <= steps; ++step) {
        input.push(engine::PointerAction::Move,
                   from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        frames(pick(3));  // 0: several events in one frame
    }
    input.push(engine::PointerAction::Up, to);
    frame();
}

bool RandomPlay::randomCardPoint(engine::Vec2& point) {
    std::string ignored;
    GameFrame* frame = BoardGestures::board(game_->world(), ignored);
    if (!frame || frame->cardCount() == 0) return false;
    const int column = pick(BoardGeometry::kColumns);
    const int size = static_cast<int>(frame->columnValues(column).size());
    // An empty column ends the attempt without trying another, and keeps pick() below from being
    // called with 0.
    if (size == 0) return false;
    const CardMoveCard* card = frame->cardAt(column, pick(size));
    if (!card) return false;
    point = SceneLookup::screenCentre(card->gameObject()) + kVisibleBand;
    return true;
}

engine::Vec2 RandomPlay::areaCentre(bool dropArea, int column) {
    std::string ignored;
    const GameFrame* frame = BoardGestures::board(game_->world(), ignored);
    // Without a board or an area the middle of the 1080 by 1920 screen stands in, so a drag still
    // has an end point.
    if (!frame) return {540, 960};
    const auto& areas = dropArea ? frame->DragAreas : frame->MoveAreas;
    const engine::GameObject* area = areas[static_cast<size_t>(column)].get();
    return area ? SceneLookup::screenCentre(*area) : engine::Vec2{540, 960};
}

}  // namespace game::automation
