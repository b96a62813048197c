/*
 * Turns a platform name into its enum value by exact, case-sensitive match; any other text, empty
 * included, gives nullopt.
 */
#include "platform/services/RuntimePlatform.h"

namespace platform {

std::optional<RuntimePlatform> runtimePlatformNamed(std::string_view name) {
    if (name == "desktop") return RuntimePlatform::Desktop;
    if (name == "android") return RuntimePlatform::Android;
    if (name == "ios") return RuntimePlatform::IPhone;
    return std::nullopt;
}

}  // namespace platform
