#pragma once
// Receives the host app's messages. The host addresses the scene object by its name and names
// the method, with a text argument where there is one; the object survives scene loads, so
// messages reach it in every scene. An ad completion from the host feeds AndroidUtil.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class World;
}

namespace game {

class AndroidHelper final : public engine::Component {
public:
    /// The object name the host sends its messages to.
    static constexpr const char* kObjectName = "AndroidHelper";

    /// Makes the helper's object in `world`.
    static AndroidHelper& create(engine::World& world);
    /// Hands the host message `method` (with `argument`, if any) to the helper of `world`;
    /// false when there is none.
    static bool deliver(engine::World& world, std::string_view method, const std::optional<std::string>& argument);

    /// Runs the message `method`; an unknown name, or a missing argument, writes one log line
    /// and does nothing else.
    void OnMessage(std::string_view method, const std::optional<std::string>& argument);

    void AdNoAdCallback() { m_isNoAd = true; }
    void AdBuySucCallback() {}
    void AdCompleteCallback(const std::string& ecpm);
    void AdIntCompleteCallback(const std::string& ecpm);
    /// An error from the host settles the pending interstitial as done.
    void AdErrorCallback(const std::string& ecpm);
    void UpdataAbPackage(const std::string&) {}

    /// The host said it shows no ads; nothing in the game depends on it. Per run, as all state.
    bool m_isNoAd = false;

private:
    void awake() override;
};

}  // namespace game
