#pragma once
// Diagnostic log: info and error lines, a switch that turns output off, and a sink that tests
// and the headless driver can replace.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Log();
    void info(std::string_view line) { write(LogLevel::Info, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }

    /// The game switches its diagnostic output off once the main screen is up.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    /// Keeps output on whatever the game asks (the --verbose option).
    void setForced(bool forced) { forced_ = forced; }
    void setSink(Sink sink) { sink_ = std::move(sink); }

private:
    void write(LogLevel level, std::string_view line);

    bool enabled_ = true;
    bool forced_ = false;
    Sink sink_;
};

}  // namespace engine
