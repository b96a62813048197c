#include "engine/Log.h"

#include <cstdio>

namespace engine {

Log::Log()
    : sink_([](LogLevel level, std::string_view line) {
          std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                       static_cast<int>(line.size()), line.data());
      }) {}

void Log::write(LogLevel level, std::string_view line) {
    if ((enabled_ || forced_) && sink_) sink_(level, line);
}

}  // namespace engine
