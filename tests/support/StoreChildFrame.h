#pragma once
// The values store_child writes in its one flushed frame, shared with the test that checks them
// after the child was killed.
#include <string>

namespace store_child {

inline constexpr int kFrameKeys = 50;

inline std::string frameKey(int i) { return "frame." + std::to_string(i); }
inline int frameInt(int i) { return 1000 + i * 7; }
inline float frameFloat(int i) { return 0.25f * static_cast<float>(i); }
inline std::string frameText(int i) { return std::string("text\0", 5) + std::to_string(i) + "\xff"; }

}  // namespace store_child
