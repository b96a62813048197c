#pragma once
// The day every test run starts on.

namespace test_support {

/// 2026-06-10 12:00 UTC: a fixed day well away from any month end in every time zone, so day
/// rules are repeatable.
inline constexpr double kStartUtc = 1781092800.0;

}  // namespace test_support
