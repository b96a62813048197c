/*
 * Reads a script line by line, parses each line and executes it against a live Game. execute()
 * sends board, UI, preference and service commands to their helpers and handles time, keys,
 * restarts and output itself. Commands that need time to pass do it through frame(), so the
 * virtual clock moves only with frames or a clock command. A restart replaces the Game and perhaps
 * the store, while the clock, sound device and log carry on. Ad and attribution records are kept
 * in the driver until a dump prints them.
 */
#include "automation/ScriptDriver.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include "automation/BoardGestures.h"
#include "automation/ObjectInspector.h"
#include "automation/PrefWriter.h"
#include "automation/SceneLookup.h"
#include "automation/ScreenActions.h"
#include "automation/ScriptParser.h"
#include "automation/ServiceActions.h"
#include "automation/StateDump.h"
#include "keyboard/KeyboardPlay.h"
#include "platform/core/PreferenceStore.h"
#include "run/RunServices.h"
#include "screen/AndroidUtil.h"

namespace game::automation {

// The gesture callback captures this driver, not a Game, so it keeps working after a restart has
// replaced game_; it also ties gestures_ to this driver's address.
ScriptDriver::ScriptDriver(HeadlessSetup setup)
    : setup_(std::move(setup)), store_(&setup_.store), gestures_([this] { frame(); }) {
    startRun();
}

ScriptDriver::~ScriptDriver() = default;

// Uses store_ and not setup_.store, since a restart may have opened another store. The options are
// the same for every run, the seed included.
void ScriptDriver::startRun() {
    game_ = std::make_unique<Game>(setup_.options, setup_.clock, setup_.audio, *store_, setup_.log);
}

void ScriptDriver::frame() {
    // The clock moves first, so the game's frame already sees the new time.
    setup_.clock.advance(kFrame);
    game_->frame(kFrame);
}

std::optional<ScriptError> ScriptDriver::run(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        ParsedLine parsed = ScriptParser::parseLine(line, number);
        if (parsed.error) return parsed.error;
        // A line with neither a command nor an error is skipped but still counted, so reported
        // numbers match the script's own lines.
        if (!parsed.command) continue;
        if (std::optional<std::string> problem = execute(*parsed.command)) return ScriptError{number, *problem};
    }
    return std::nullopt;
}

std::optional<std::string> ScriptDriver::execute(const ScriptCommand& command) {
    // A restart whose store did not open leaves game_ null; this keeps later commands from
    // dereferencing it.
    if (!game_) return "no run: the restart before failed";
    engine::World& world = game_->world();
    switch (command.kind) {
        case CommandKind::Wait: waitFor(command.seconds); break;
        // A shift is relative to the present wall time, so +60 at 1000 asks for 1060; the result
        // passes the same range check as a time set outright.
        case CommandKind::ClockShift: return moveWallClock(setup_.clock.utcSeconds() + command.seconds);
        case CommandKind::ClockSet: return moveWallClock(command.seconds);
        case CommandKind::PointerDown: gestures_.send(world, engine::PointerAction::Down, command.point); break;
        case CommandKind::PointerMove: gestures_.send(world, engine::PointerAction::Move, command.point); break;
        case CommandKind::PointerUp: gestures_.send(world, engine::PointerAction::Up, command.point); break;
        case CommandKind::DropDraw: return BoardGestures::dropDraw(world, gestures_, command.column);
        case CommandKind::Move:
            return BoardGestures::moveStack(world, gestures_, command.column, command.card, command.target);
        case CommandKind::Click: return ScreenActions::click(world, gestures_, command.path);
        case CommandKind::Type: return ScreenActions::type(world, command.path, command.text);
        case CommandKind::Open: return ScreenActions::open(world, command.path);
        case CommandKind::Pref: {
            std::optional<std::string> problem = PrefWriter::store(*store_, command.path, command.text);
            if (!problem) store_->flush();  // stored now, as a frame's writes would be
            return problem;
        }
        case CommandKind::Restart: return restart();
        case CommandKind::Dump: dump(); break;
        case CommandKind::Inspect: return inspect(command.path);
        case CommandKind::Screenshot: return screenshot(command.path);
        case CommandKind::Key: pressKey(command.key); break;
        case CommandKind::AdComplete:
        case CommandKind::AdClose:
        case CommandKind::AdFailLoad:
        case CommandKind::AdFailDisplay: return ServiceActions::ad(*game_, command.kind, [this] { frame(); });
        case CommandKind::Host:
            // Keeps an empty argument apart from no argument at all, which command.text alone
            // could not show.
            return ServiceActions::host(*game_, command.path,
                                        command.hasText ? std::optional<std::string>(command.text) : std::nullopt);
    }
    return std::nullopt;
}

void ScriptDriver::pressKey(const engine::KeyPress& key) {
    engine::World& world = game_->world();
    world.input().pushKey(key);
    frame();
    // The keyboard plays its gesture a frame a step; the command ends when the last step ran.
    const engine::GameObject* object = world.find(KeyboardPlay::kObjectName);
    const KeyboardPlay* keyboard = object ? object->getComponent<KeyboardPlay>() : nullptr;
    // Goes on while the gesture plays or input is still queued, for at most 120 frames, or 2
    // seconds, after the first. Without a keyboard object only the queue is waited for.
    for (int frames = 0; frames < kKeyFrameLimit && ((keyboard && keyboard->busy()) || world.input().hasQueued());
         ++frames)
        frame();
}

void ScriptDriver::waitFor(double seconds) {
    // 0.5 s gives 30 frames, while 0.008 s is 0.48 of a frame and runs none.
    const long frames = std::lround(seconds / kFrame);  // whole frames, the nearest count
    for (long i = 0; i < frames; ++i) frame();
}

std::optional<std::string> ScriptDriver::moveWallClock(double unixSeconds) {
    // The game stores Unix seconds as 32-bit ints; a clock outside that range would wrap them.
    if (unixSeconds < 0 || unixSeconds > std::numeric_limits<int32_t>::max())
        return "the wall clock must stay between 1970 and 2038";
    setup_.clock.setWall(unixSeconds);
    return std::nullopt;
}

// The order matters: activity is collected while the old game can still be asked, the game is
// destroyed so its last writes reach the old store, and only then is the store reopened for the
// new run.
std::optional<std::string> ScriptDriver::restart() {
    collectServiceActivity();
    game_.reset();  // flushes the store
    if (setup_.reopenStore) {
        std::string problem;
        store_ = setup_.reopenStore(problem);
        if (!store_) return "restart: " + problem;  // the run cannot go on; the script stops here
    }
    startRun();
    return std::nullopt;
}

// Needs a live game_, as the attribution calls are taken from its services. It appends, so records
// from several runs can add up before one dump.
void ScriptDriver::collectServiceActivity() {
    for (AdRequestRecord& ad : AndroidUtil::Instance().requests().takeChanged()) adsSinceDump_.push_back(std::move(ad));
    for (platform::AttributionCall& call : game_->platformServices().attribution().takeCalls())
        eventsSinceDump_.push_back(std::move(call));
}

void ScriptDriver::dump() {
    collectServiceActivity();
    // Sounds need no such gathering: their device belongs to the caller and outlives a restart, so
    // they are taken only here.
    print(StateDump::describe(*game_, setup_.audio.takePlayed(), adsSinceDump_, eventsSinceDump_));
    adsSinceDump_.clear();
    eventsSinceDump_.clear();
}

std::optional<std::string> ScriptDriver::inspect(const std::string& path) {
    const engine::GameObject* object = SceneLookup::object(game_->world(), path);
    if (!object) return "no object at " + path;
    print(ObjectInspector::describe(*object));
    return std::nullopt;
}

std::optional<std::string> ScriptDriver::screenshot(const std::string& path) {
    // An empty function means there is no renderer, and calling it would throw.
    if (!setup_.screenshot) return "screenshots need the desktop renderer";
    std::string error;
    if (!setup_.screenshot(game_->world(), path, error)) return "screenshot " + path + ": " + error;
    return std::nullopt;
}

// Flushed per line, so a program reading the output gets each answer before the next command runs.
void ScriptDriver::print(const std::string& line) { setup_.out << line << '\n' << std::flush; }

}  // namespace game::automation
