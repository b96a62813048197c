#pragma once
// The headless game under the automation driver, for the pop-up scenarios: taps go through the
// control names and real pointer events, as a player's would.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/HeadlessRun.h"
#include "support/SceneReading.h"

namespace popups_test {

class PopupDriver : public ::testing::Test, protected test_support::HeadlessRun {
protected:
    static constexpr double kDay = 86400;

    PopupDriver() { keepLogLines(); }

    /// Starts the game in `language` and brings it to the main screen, with `setup` (driver
    /// lines, e.g. prefs) run first. Off the phone every ad settles at once.
    void start(const std::string& language = "English", const std::string& setup = "") {
        game::GameOptions options = game::GameOptions::seeded(7);
        options.language = language;
        options.platform = runtime;
        startRun(options);
        ok(setup + "wait 5.5\n");
    }
    /// On the simulated phone: ads show as a "Test ad" overlay and settle only when the script
    /// says (`ad complete`, `ad close`, `ad fail-display`); the host app takes its calls.
    void startOnThePhone(const std::string& setup = "") {
        runtime = platform::RuntimePlatform::Android;
        start("English", setup);
        ok("wait 2.5\n");  // the first ads have loaded
    }
    void ok(const std::string& script) {
        const std::optional<std::string> failure = run(script);
        ASSERT_FALSE(failure) << *failure;
    }

    engine::GameObject* at(const std::string& path) { return test_support::objectAt(world(), path); }
    std::string textAt(const std::string& path) { return test_support::textAt(world(), path); }
    std::string spriteAt(const std::string& path) { return test_support::spriteAt(world(), path); }
    bool shown(const std::string& path) { return test_support::shownAt(world(), path); }
    /// Open panels of the class.
    int openCount(const std::string& className);
    /// Ad requests made since the last call ("rewarded:ad", "interstitial:intad").
    std::vector<std::string> takeAds();
    bool logged(std::string_view line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

    platform::RuntimePlatform runtime = platform::RuntimePlatform::Desktop;
};

}  // namespace popups_test
