#pragma once
// The checks of the withdrawal account entry: long enough, not absurdly long, and typed the
// same twice. The account is taken exactly as typed, whatever script or characters it holds.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class AccountCheck {
public:
    static constexpr size_t kMinCharacters = 8;
    /// Longer than any real account name; keeps what is stored and shown a sane size.
    static constexpr size_t kMaxCharacters = 100;

    /// The toast that refuses `account` with its `confirmation` in `language`; none when taken.
    static std::optional<std::string> refusal(std::string_view account, std::string_view confirmation,
                                              std::string_view language);
    /// Characters as a player counts them: code points of the UTF-8 text.
    static size_t characters(std::string_view utf8);
};

}  // namespace game
