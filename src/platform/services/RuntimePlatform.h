#pragma once
// The platform the game believes it runs on, as the engine reports it. The ad and host code
// branch on it: the phone host, the other phone (whose ads never call back), anything else.
#include <optional>
#include <string_view>

namespace platform {

enum class RuntimePlatform { Desktop, Android, IPhone };

/// "desktop", "android" or "ios"; nullopt for any other name.
std::optional<RuntimePlatform> runtimePlatformNamed(std::string_view name);

}  // namespace platform
