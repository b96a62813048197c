// libFuzzer target for the store file: the input is written as the saved game and opened the
// way the game opens it. Whatever the file holds, the store opens (a file it cannot use goes
// aside and the game starts fresh), takes a write, and shows that write after a reopen.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/core/Database.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

const std::filesystem::path& folder() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cardmerge-store-fuzz-" + std::to_string(getpid()));
    return dir;
}

std::unique_ptr<platform::Database> openStore(const engine::Clock& clock, engine::Log& log) {
    std::string error;
    std::unique_ptr<platform::Database> database = platform::Database::open(folder().string(), clock, log, &error);
    require(database != nullptr);
    return database;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    std::ofstream(folder() / platform::Database::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::Log log;
    log.setSink([](engine::LogLevel, std::string_view) {});
    const engine::VirtualClock clock(0);
    {
        std::unique_ptr<platform::Database> database = openStore(clock, log);
        platform::PreferenceTable& prefs = database->preferences();
        prefs.forEach([](const std::string&, const platform::PrefValue&) {});
        prefs.setString("fuzz.written", "kept");
        require(prefs.flush());
    }
    std::unique_ptr<platform::Database> again = openStore(clock, log);
    require(again->preferences().getString("fuzz.written", "") == "kept");
    return 0;
}
