#pragma once
// One command of an automation script, as the parser read it from its line.
#include <string>

#include "engine/Keys.h"
#include "engine/Math.h"
#include "engine/PrintableText.h"

namespace game::automation {

enum class CommandKind {
    Wait,           ///< wait S
    ClockShift,     ///< clock +S (or -S)
    ClockSet,       ///< clock =UNIX
    PointerDown,    ///< pointer down X Y
    PointerMove,    ///< pointer move X Y
    PointerUp,      ///< pointer up X Y
    DropDraw,       ///< drop-draw K
    Move,           ///< move K I T
    Click,          ///< click PATH
    Type,           ///< type PATH TEXT
    Open,           ///< open PATH
    Pref,           ///< pref KEY VALUE
    Restart,        ///< restart
    Dump,           ///< dump
    Inspect,        ///< inspect PATH
    Screenshot,     ///< screenshot FILE
    Key,            ///< key NAME
    AdComplete,     ///< ad complete: the ad on screen plays to its end and is closed
    AdClose,        ///< ad close: the ad on screen is closed now
    AdFailLoad,     ///< ad fail-load: the next load fails
    AdFailDisplay,  ///< ad fail-display: the next show fails
    Host,           ///< host NAME [ARG]: a message from the host app
};

struct ScriptCommand {
    CommandKind kind = CommandKind::Dump;
    int line = 0;
    double seconds = 0;    ///< wait; clock shift, or the Unix time to set
    engine::Vec2 point;    ///< pointer commands, design screen pixels
    int column = 0;        ///< drop-draw and move: the column the cards come from or go to
    int card = 0;          ///< move: index of the card in its column, top first
    int target = 0;        ///< move: the column the stack goes to
    std::string path;      ///< object path, template path, preference key or output file
    std::string text;      ///< typed text, preference value or host message argument, as written
    bool hasText = false;  ///< host: an argument was given (it may be empty)
    engine::KeyPress key;  ///< key: the key and its modifiers
};

/// What is wrong with a script line.
struct ScriptError {
    int line = 0;
    std::string message;

    /// "script line N: <message>", printable on a terminal whatever bytes the line held.
    std::string describe() const { return "script line " + std::to_string(line) + ": " + engine::printable(message); }
};

}  // namespace game::automation
