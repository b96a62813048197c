// libFuzzer target for the automation script parser. Any bytes parse without crashing; every
// line gives a command, an error naming that line, or nothing (blank and comment lines), never
// two of them; what a command holds is within the ranges the driver relies on; and the JSON
// writer turns any text the parser passes on into output with no raw control bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "automation/JsonText.h"
#include "automation/ScriptParser.h"

namespace {
using game::automation::CommandKind;
using game::automation::ScriptCommand;
using game::automation::ScriptParser;

void require(bool condition) {
    if (!condition) __builtin_trap();
}

void checkCommand(const ScriptCommand& c, int line) {
    require(c.line == line);
    require(std::isfinite(c.seconds) && std::isfinite(c.point.x) && std::isfinite(c.point.y));
    switch (c.kind) {
        case CommandKind::Wait: require(c.seconds >= 0 && c.seconds <= ScriptParser::kMaxWaitSeconds); break;
        case CommandKind::ClockSet: require(c.seconds >= 0 && c.seconds <= 2147483647.0); break;
        case CommandKind::DropDraw: require(c.column >= 0 && c.column < 4); break;
        case CommandKind::Move:
            require(c.column >= 0 && c.column < 4 && c.target >= 0 && c.target < 4 && c.card >= 0);
            break;
        case CommandKind::Click:
        case CommandKind::Open:
        case CommandKind::Inspect:
        case CommandKind::Screenshot:
        case CommandKind::Type:
        case CommandKind::Pref: require(!c.path.empty()); break;
        default: break;
    }
}

void checkJson(std::string_view text) {
    const std::string line = game::automation::jsonLine(game::automation::Json::array({std::string(text)}));
    for (const char ch : line) require(static_cast<unsigned char>(ch) >= 0x20);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view script(reinterpret_cast<const char*>(data), size);
    for (int line = 1; !script.empty(); ++line) {
        const size_t newline = script.find('\n');
        const std::string_view text = script.substr(0, newline);
        script = newline == std::string_view::npos ? std::string_view{} : script.substr(newline + 1);

        const game::automation::ParsedLine parsed = ScriptParser::parseLine(text, line);
        require(!(parsed.command && parsed.error));
        if (parsed.error) {
            require(parsed.error->line == line && !parsed.error->message.empty());
            checkJson(parsed.error->describe());
        }
        if (parsed.command) {
            checkCommand(*parsed.command, line);
            checkJson(parsed.command->path);
            checkJson(parsed.command->text);
        }
    }
    return 0;
}
