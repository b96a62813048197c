/*
 * Requests and answers are kept apart: load and show only record the format, and no ad handler
 * runs until the test calls fill, display, hide, reward or one of the failures. The ready set
 * links the two sides, since fill adds a format and show takes it out again. The exception is
 * initialize, which answers inside the call, so its handler has to be registered beforehand.
 */
#pragma once
// An ad service the test plays by hand: it remembers what the game asked, and fires whichever
// event the test names, to whatever handlers the game registered.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/AdMediation.h"

namespace test_support {

class FakeAdNetwork final : public platform::AdMediation {
public:
    using Format = platform::AdFormat;

    void setSdkKey(std::string key) override { sdkKey = std::move(key); }
    void initialize() override {
        if (initialized()) initialized()();
    }
    void load(Format format, const std::string&) override { loads.push_back(format); }
    bool isReady(Format format, const std::string&) const override { return ready.count(format) > 0; }
    void show(Format format, const std::string&) override {
        shown.push_back(format);
        ready.erase(format);
    }

    // The network's side.
    void fill(Format format) {
        // Marked ready before the handler runs, so a handler that asks isReady at once gets true.
        ready.insert(format);
        fire(events(format).loaded);
    }
    void failLoad(Format format) {
        if (events(format).loadFailed) events(format).loadFailed("unit", {204, "no fill"});
    }
    void display(Format format, double revenue = 0.01) { fire(events(format).displayed, revenue); }
    void failDisplay(Format format) {
        if (events(format).displayFailed) events(format).displayFailed({-1, "cannot show"}, info(0));
    }
    void reward(double revenue = 0.01) { fire(events(Format::Rewarded).rewardReceived, revenue); }
    void hide(Format format) { fire(events(format).hidden); }
    size_t loadsOf(Format format) const { return static_cast<size_t>(std::count(loads.begin(), loads.end(), format)); }

    std::string sdkKey;
    std::vector<Format> loads;
    std::vector<Format> shown;
    std::set<Format> ready;

private:
    static platform::AdInfo info(double revenue) { return {"unit", revenue}; }
    // An event with no handler is dropped. Loaded and hidden events pass no revenue and so report
    // 0.
    static void fire(const std::function<void(const platform::AdInfo&)>& handler, double revenue = 0) {
        if (handler) handler(info(revenue));
    }
};

}  // namespace test_support
