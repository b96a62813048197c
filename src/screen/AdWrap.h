#pragma once
// The ad facade: the only way the game asks for ads. Until the ad service lands, every request
// settles at once through its success callback, as off-host runs do.
#include <functional>
#include <string>

#include "ui/Singleton.h"

namespace game {

class AdWrap final : public Singleton<AdWrap> {
public:
    using Callback = std::function<void()>;

    void ShowIntAd(const std::string& tag, Callback succ, Callback fail);
    void ShowRwAd(const std::string& tag, Callback complete, Callback close, Callback fail, Callback click);
    /// The language the host reports; off the host, the desktop setting.
    std::string GetLanguageName() const;
    /// Passes a star rating to the host; off the host nothing takes it.
    void fiveStar(int star);
    /// Asks the host to show the protocol page; off the host there is none.
    void ShowProtocol();

private:
    friend class Singleton<AdWrap>;
    AdWrap() = default;
};

}  // namespace game
