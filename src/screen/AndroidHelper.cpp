/*
 * Turns a host message, given as a method name and optional text, into a call on the component
 * that handles it. deliver looks the object up by its name in the given world, OnMessage matches
 * the name against a fixed table, and the ad completions go on to AndroidUtil, which settles the
 * pending request. create must have run in that world first; until then deliver returns false.
 */
#include "screen/AndroidHelper.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "screen/AndroidUtil.h"

namespace game {

namespace {

struct HostMessage {
    std::string_view name;
    bool takesArgument;
    void (*run)(AndroidHelper& helper, const std::string& argument);
};

// Names are compared exactly, so these strings must match what the host sends. An entry can demand
// text its handler ignores: "AdErrorCallback" sent without any is dropped and settles nothing.
constexpr std::array kMessages = {
    HostMessage{"AdNoAdCallback", false, [](AndroidHelper& h, const std::string&) { h.AdNoAdCallback(); }},
    HostMessage{"AdBuySucCallback", false, [](AndroidHelper& h, const std::string&) { h.AdBuySucCallback(); }},
    HostMessage{"AdCompleteCallback", true, [](AndroidHelper& h, const std::string& a) { h.AdCompleteCallback(a); }},
    HostMessage{"AdIntCompleteCallback", true,
                [](AndroidHelper& h, const std::string& a) { h.AdIntCompleteCallback(a); }},
    HostMessage{"AdErrorCallback", true, [](AndroidHelper& h, const std::string& a) { h.AdErrorCallback(a); }},
    HostMessage{"UpdataAbPackage", true, [](AndroidHelper& h, const std::string& a) { h.UpdataAbPackage(a); }},
};

}  // namespace

AndroidHelper& AndroidHelper::create(engine::World& world) {
    return world.createObject(kObjectName).addComponent<AndroidHelper>();
}

void AndroidHelper::awake() { world().dontDestroyOnLoad(gameObject()); }

// True means a helper was found, not that it knew the message: an unknown name also gives true.
bool AndroidHelper::deliver(engine::World& world, std::string_view method, const std::optional<std::string>& argument) {
    engine::GameObject* object = world.find(kObjectName);
    AndroidHelper* helper = object ? object->getComponent<AndroidHelper>() : nullptr;
    if (!helper) return false;
    helper->OnMessage(method, argument);
    return true;
}

void AndroidHelper::OnMessage(std::string_view method, const std::optional<std::string>& argument) {
    for (const HostMessage& message : kMessages) {
        if (message.name != method) continue;
        if (message.takesArgument && !argument) {
            world().log().info("host message " + std::string(method) + " without its argument; ignored");
            return;
        }
        // Text sent with a message that takes none is passed along here and dropped by the entry's
        // lambda.
        message.run(*this, argument.value_or(""));
        return;
    }
    world().log().info("unknown host message " + std::string(method) + "; ignored");
}

void AndroidHelper::AdCompleteCallback(const std::string& ecpm) { AndroidUtil::Instance().CompleteCallback(ecpm); }

void AndroidHelper::AdIntCompleteCallback(const std::string&) { AndroidUtil::Instance().IntCompleteCallback(); }

void AndroidHelper::AdErrorCallback(const std::string&) { AndroidUtil::Instance().IntCompleteCallback(); }

}  // namespace game
