#pragma once
// Reads automation script lines into commands. Only the form of a line is checked here
// (command name, argument count, numbers and their ranges); whether the objects and keys it
// names exist is for the driver to find out when it runs.
#include <optional>
#include <string_view>

#include "automation/ScriptCommand.h"

namespace game::automation {

struct ParsedLine {
    std::optional<ScriptCommand> command;  ///< none for a blank or comment line
    std::optional<ScriptError> error;
};

class ScriptParser {
public:
    /// Longest `wait`, in seconds of virtual time (about eleven and a half days).
    static constexpr double kMaxWaitSeconds = 1e6;
    /// Farthest a pointer may go outside the screen, in design pixels.
    static constexpr double kMaxCoordinate = 1e6;

    static ParsedLine parseLine(std::string_view line, int lineNumber);
};

}  // namespace game::automation
