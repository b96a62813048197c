#pragma once
// A game started while another thread holds a store open would inherit that store's folder
// lock for the moment between its fork and its exec, and refuse to start as "already
// running". Starting a game takes this guard exclusively; holding a store open takes it shared.
#include <shared_mutex>

namespace killsweep {

inline std::shared_mutex& spawnGuard() {
    static std::shared_mutex guard;
    return guard;
}

}  // namespace killsweep
