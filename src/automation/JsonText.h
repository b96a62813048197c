#pragma once
// The JSON of the driver's answers, through nlohmann/json. Objects keep their fields in the
// order they are written; numbers print in their shortest exact form (a float as the float it
// is, so 0.1f is 0.1, and a whole number without a fraction); non-finite numbers are null, and
// bytes that are not UTF-8 (a script may store any) become U+FFFD, so a line is always JSON.
#include <string>

#include <nlohmann/json.hpp>

namespace game::automation {

using Json = nlohmann::ordered_json;

Json jsonNumber(double value);
Json jsonNumber(float value);

/// `value` on one line, without spaces.
std::string jsonLine(const Json& value);

}  // namespace game::automation
