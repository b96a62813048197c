#include "engine/Log.h"

#include <cstdio>

#include "engine/PrintableText.h"

namespace engine {

Log::Log()
    : sink_([](LogLevel level, std::string_view line) {
          // Lines quote keys, paths and script text: none of it may drive the terminal.
          std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", printable(line).c_str());
      }) {}

void Log::write(LogLevel level, std::string_view line) {
    if ((enabled_ || forced_) && sink_) sink_(level, line);
}

}  // namespace engine
