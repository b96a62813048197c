// libFuzzer target for the deployment settings file. Any bytes either give settings or are
// refused whole with a message naming the file; a refusal never comes without its reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto settings = platform::parseSettings(text, "fuzz.toml", error);
    if (!settings && error.find("fuzz.toml") == std::string::npos) __builtin_trap();
    return 0;
}
