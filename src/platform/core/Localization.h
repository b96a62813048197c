#pragma once
// The localization package: it only holds the current language name, which start-up sets from
// the host's answer and the money formatting reads on every call.
#include <string>

namespace platform {

class Localization {
public:
    const std::string& currentLanguage() const { return language_; }
    void setCurrentLanguage(std::string name) { language_ = std::move(name); }

private:
    std::string language_;
};

}  // namespace platform
