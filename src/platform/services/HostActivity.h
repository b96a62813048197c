#pragma once
// The host app around the game: on the phone its native activity, whose public methods the
// game calls by name. The game asks only on the phone; elsewhere it takes its fallbacks.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class HostActivity {
public:
    /// What a method returned: nothing, a number or a text.
    using Answer = std::variant<std::monostate, int, double, std::string>;

    virtual ~HostActivity() = default;

    /// Calls the method `name` with `args`; nullopt when the call failed (no such method, an
    /// error inside the host).
    virtual std::optional<Answer> call(std::string_view name, const std::vector<int>& args) = 0;
};

}  // namespace platform
