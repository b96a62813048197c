/*
 * Turns one line of script text into a ScriptCommand, or into a ScriptError that carries the line
 * number. parseLine splits the line into words, looks the first one up in a table of command forms
 * and checks the argument count; only then does it read the arguments through a LineReader, which
 * relies on that count. A bad argument does not stop the reading: the reader notes a problem, and
 * parseLine checks for it before handing the command out. Pointer, clock and ad have one table row
 * each, and their readers choose the final kind.
 */
#include "automation/ScriptParser.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "automation/NumberText.h"
#include "automation/ScriptTokenizer.h"
#include "board/BoardGeometry.h"

namespace game::automation {

namespace {

// The kind is both the value a command starts with and the label parseLine switches on, so a row
// that covers several kinds names just one of them.
struct CommandForm {
    std::string_view name;
    CommandKind kind;
    size_t arguments;  ///< words after the name; for text commands, the minimum
    bool textLast;     ///< the last argument is the rest of the line
    std::string_view usage;
};

// A new row that takes arguments also needs a case in parseLine's switch, because the default
// there reads none.
constexpr std::array kForms = {
    CommandForm{"wait", CommandKind::Wait, 1, false, "wait S"},
    CommandForm{"clock", CommandKind::ClockShift, 1, false, "clock +S, clock -S or clock =UNIX"},
    CommandForm{"pointer", CommandKind::PointerDown, 3, false, "pointer down|move|up X Y"},
    CommandForm{"drop-draw", CommandKind::DropDraw, 1, false, "drop-draw K"},
    CommandForm{"move", CommandKind::Move, 3, false, "move K I T"},
    CommandForm{"click", CommandKind::Click, 1, false, "click PATH"},
    CommandForm{"type", CommandKind::Type, 2, true, "type PATH TEXT"},
    CommandForm{"open", CommandKind::Open, 1, false, "open PATH"},
    CommandForm{"pref", CommandKind::Pref, 2, true, "pref KEY VALUE"},
    CommandForm{"restart", CommandKind::Restart, 0, false, "restart"},
    CommandForm{"dump", CommandKind::Dump, 0, false, "dump"},
    CommandForm{"inspect", CommandKind::Inspect, 1, false, "inspect PATH"},
    CommandForm{"screenshot", CommandKind::Screenshot, 1, false, "screenshot FILE"},
    CommandForm{"key", CommandKind::Key, 1, false, "key NAME, e.g. key 2, key shift+2, key escape"},
    CommandForm{"ad", CommandKind::AdComplete, 1, false, "ad complete|close|fail-load|fail-display"},
    CommandForm{"host", CommandKind::Host, 1, true, "host NAME [ARG]"},
};

constexpr int kColumns = BoardGeometry::kColumns;
// Bounds the number only; an index that passes may still point at no card on the board.
constexpr int kMaxCardIndex = 99;

/// Collects the reasons a line is wrong while its arguments are read.
class LineReader {
public:
    // Holds a reference to the form, which must outlive the reader; the rows of kForms do.
    LineReader(const CommandForm& form, std::vector<ScriptToken> tokens) : form_(form), tokens_(std::move(tokens)) {}

    // Token 0 is the command's name, so argument 0 is token 1. The index is not checked here:
    // callers ask only for arguments that the form's count or count() has shown to exist.
    const std::string& word(size_t argument) const { return tokens_[argument + 1].text; }
    /// Words after the command's name.
    size_t count() const { return tokens_.size() - 1; }

    // Both bounds are inclusive. The 0 returned after a failure is only a filler, as the noted
    // problem keeps the command from leaving parseLine.
    double realIn(size_t argument, std::string_view what, double lo, double hi) {
        const std::optional<double> value = parseNumber<double>(word(argument));
        if (value && *value >= lo && *value <= hi) return *value;
        fail(argument, what);
        return 0;
    }
    int indexIn(size_t argument, std::string_view what, int lo, int hi) {
        const std::optional<int> value = parseNumber<int>(word(argument));
        if (value && *value >= lo && *value <= hi) return *value;
        fail(argument, what);
        return 0;
    }
    /// Everything from the argument to the end of the line; one quoted word stands for itself.
    std::string restFrom(size_t argument, std::string_view line) {
        const ScriptToken& first = tokens_[argument + 1];
        // Cut from the line itself rather than joined from tokens, so inner spacing, quotes and
        // backslashes stay as typed, while trailing blanks and a comment are left out. In "type a
        // b  c # x", argument 1 begins at b and the last token is c, which gives "b  c" with both
        // spaces.
        if (!first.quoted) return std::string(line.substr(first.begin, tokens_.back().end - first.begin));
        // The name and the arguments up to this one make argument + 2 tokens. For argument 1 that
        // is 3, so a fourth token is refused.
        if (tokens_.size() > argument + 2) problem_ = std::string(form_.name) + ": nothing may follow the quoted text";
        return first.text;
    }

    // An empty pair of quotes counts as a word, so the argument count alone does not rule out an
    // empty name.
    const std::string& nonEmpty(size_t argument) {
        if (word(argument).empty()) fail(argument, "a name");
        return word(argument);
    }

    void fail(size_t argument, std::string_view what) {
        // A later failure leaves the first problem in place, so the message is about the first bad
        // argument read.
        if (problem_.empty())
            problem_ = std::string(form_.name) + ": \"" + word(argument) + "\" is not " + std::string(what);
    }
    const std::string& problem() const { return problem_; }

private:
    const CommandForm& form_;
    std::vector<ScriptToken> tokens_;
    std::string problem_;
};

// The match is exact and case-sensitive. The result points into the constant table and stays
// valid.
const CommandForm* formNamed(std::string_view name) {
    for (const CommandForm& form : kForms)
        if (form.name == name) return &form;
    return nullptr;
}

bool argumentCountFits(const CommandForm& form, size_t count) {
    // So "type" needs at least 2 words and accepts 5, while "move" takes exactly 3.
    return form.textLast ? count >= form.arguments : count == form.arguments;
}

void readPointer(LineReader& reader, ScriptCommand& command) {
    const std::string& action = reader.word(0);
    if (action == "down") command.kind = CommandKind::PointerDown;
    else if (action == "move") command.kind = CommandKind::PointerMove;
    else if (action == "up") command.kind = CommandKind::PointerUp;
    else reader.fail(0, "down, move or up");
    constexpr double limit = ScriptParser::kMaxCoordinate;
    // The range is checked as a double before narrowing. Near 1000000 a float moves in steps of
    // 0.0625, so fine fractions are lost there.
    command.point.x = static_cast<float>(reader.realIn(1, "a coordinate", -limit, limit));
    command.point.y = static_cast<float>(reader.realIn(2, "a coordinate", -limit, limit));
}

void readAd(LineReader& reader, ScriptCommand& command) {
    const std::string& action = reader.word(0);
    if (action == "complete") command.kind = CommandKind::AdComplete;
    else if (action == "close") command.kind = CommandKind::AdClose;
    else if (action == "fail-load") command.kind = CommandKind::AdFailLoad;
    else if (action == "fail-display") command.kind = CommandKind::AdFailDisplay;
    else reader.fail(0, "complete, close, fail-load or fail-display");
}

void readHost(LineReader& reader, ScriptCommand& command, std::string_view line) {
    command.path = reader.nonEmpty(0);
    // A name alone leaves hasText false; a name followed by empty quotes sets it with an empty
    // text. The flag keeps the two apart, and restFrom may only be called when the second word
    // exists.
    command.hasText = reader.count() > 1;
    if (command.hasText) command.text = reader.restFrom(1, line);
}

void readClock(LineReader& reader, ScriptCommand& command) {
    const std::string& word = reader.word(0);
    // A quoted empty word gets this far, and front() and substr(1) need at least one character.
    if (word.empty()) return reader.fail(0, "+S, -S or =UNIX");
    const char sign = word.front();
    const std::string_view number = std::string_view(word).substr(1);
    if (sign == '=') {
        command.kind = CommandKind::ClockSet;
        const std::optional<int64_t> unix = parseNumber<int64_t>(number);
        // Accepts 0 to 2147483647, both included. The number is read as 64 bits so that larger
        // values can be compared with the limit.
        if (!unix || *unix < 0 || *unix > std::numeric_limits<int32_t>::max())
            return reader.fail(0, "=UNIX with a Unix time in seconds");
        command.seconds = static_cast<double>(*unix);
        return;
    }
    const std::optional<double> shift = parseNumber<double>(number);
    // The direction comes from the first character alone, so the rest must not be negative: "+-5"
    // is refused.
    if ((sign != '+' && sign != '-') || !shift || *shift < 0 || *shift > std::numeric_limits<int32_t>::max())
        return reader.fail(0, "+S, -S or =UNIX");
    command.kind = CommandKind::ClockShift;
    // For "-30" the sign is '-' and the shift 30, so -30 is stored.
    command.seconds = sign == '-' ? -*shift : *shift;
}

void readKey(LineReader& reader, ScriptCommand& command) {
    const std::optional<engine::KeyPress> key = engine::KeyPress::parse(reader.word(0));
    // The text must parse and its name must also be known. Testing the optional first keeps the
    // name from being read when there is no key.
    if (!key || !engine::KeyPress::isName(key->name))
        return reader.fail(0, "a key (1-9, a-z, ?, escape, enter, f1-f12, after shift+, ctrl+ or alt+)");
    command.key = *key;
}

}  // namespace

// At most one member of the result is set: each error returns before the command is stored, and a
// line without words returns with both empty.
ParsedLine ScriptParser::parseLine(std::string_view line, int lineNumber) {
    ParsedLine parsed;
    const auto failWith = [&](std::string message) {
        parsed.error = ScriptError{lineNumber, std::move(message)};
        return parsed;
    };
    std::string tokenError;
    std::optional<std::vector<ScriptToken>> tokens = ScriptTokenizer::split(line, tokenError);
    if (!tokens) return failWith(tokenError);
    if (tokens->empty()) return parsed;

    const std::string name = tokens->front().text;
    const CommandForm* form = formNamed(name);
    if (!form) return failWith("unknown command \"" + name + "\"");
    // The name is not an argument, hence the minus one. This check must come before any reader
    // runs, because word() indexes without one.
    if (!argumentCountFits(*form, tokens->size() - 1))
        return failWith("wrong number of arguments for " + name + " (use: " + std::string(form->usage) + ")");

    ScriptCommand command;
    command.kind = form->kind;
    command.line = lineNumber;
    LineReader reader(*form, std::move(*tokens));
    // Switches on the row's kind, since the readers may change the kind of the command itself.
    switch (form->kind) {
        case CommandKind::Wait:
            command.seconds = reader.realIn(0, "a number of seconds from 0 to 1000000", 0, kMaxWaitSeconds);
            break;
        case CommandKind::ClockShift: readClock(reader, command); break;
        case CommandKind::PointerDown: readPointer(reader, command); break;
        case CommandKind::AdComplete: readAd(reader, command); break;
        case CommandKind::Host: readHost(reader, command, line); break;
        // With 4 columns the highest index is 3. The message spells the range out, so it has to
        // follow kColumns.
        case CommandKind::DropDraw: command.column = reader.indexIn(0, "a column from 0 to 3", 0, kColumns - 1); break;
        case CommandKind::Move:
            command.column = reader.indexIn(0, "a column from 0 to 3", 0, kColumns - 1);
            command.card = reader.indexIn(1, "a card index", 0, kMaxCardIndex);
            command.target = reader.indexIn(2, "a column from 0 to 3", 0, kColumns - 1);
            break;
        case CommandKind::Type:
        case CommandKind::Pref:
            command.path = reader.nonEmpty(0);
            // Token offsets refer to the line that was split, so restFrom must get that same line.
            command.text = reader.restFrom(1, line);
            break;
        case CommandKind::Click:
        case CommandKind::Open:
        case CommandKind::Inspect:
        case CommandKind::Screenshot: command.path = reader.nonEmpty(0); break;
        case CommandKind::Key: readKey(reader, command); break;
        // Restart and Dump end up here: they need nothing beyond kind and line.
        default: break;
    }
    if (!reader.problem().empty()) return failWith(reader.problem());
    parsed.command = std::move(command);
    return parsed;
}

}  // namespace game::automation
