#pragma once
// The ad service off the phone: it initialises, and no load is ever filled, so nothing is ever
// ready or shown. (Off the phone the game settles its requests without asking it.)
#include "platform/services/AdMediation.h"

namespace platform {

class NoAdNetwork final : public AdMediation {
public:
    void setSdkKey(std::string) override {}
    void initialize() override {
        if (initialized()) initialized()();
    }
    void load(AdFormat, const std::string&) override {}
    bool isReady(AdFormat, const std::string&) const override { return false; }
    void show(AdFormat, const std::string&) override {}
};

}  // namespace platform
