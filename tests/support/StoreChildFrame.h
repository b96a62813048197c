#pragma once
// What store_child writes, shared with the tests that check the file after the child was killed.
#include <string>

namespace store_child {

inline constexpr int kFrameKeys = 50;

inline std::string frameKey(int i) { return "frame." + std::to_string(i); }
inline int frameInt(int i) { return 1000 + i * 7; }
inline float frameFloat(int i) { return 0.25f * static_cast<float>(i); }
inline std::string frameText(int i) { return std::string("text\0", 5) + std::to_string(i) + "\xff"; }

/// The attribution-style table the "frames" mode writes beside the preferences: each frame
/// stores its number under kFrameNumberKey and appends one call row carrying the same number.
inline constexpr const char* kCallsTable = "calls";
inline constexpr const char* kCallsColumns =
    "(id INTEGER PRIMARY KEY, call TEXT NOT NULL, frame INTEGER NOT NULL, amount REAL, currency TEXT)";
inline constexpr const char* kFrameNumberKey = "frames.committed";

}  // namespace store_child
