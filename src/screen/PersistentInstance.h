#pragma once
// The rule of the components that live for the whole process: the first one created becomes
// the instance and survives scene loads; a later copy (a scene holding one, loaded again)
// removes its own object.
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/World.h"

namespace game {

/// True when `candidate` is now the instance; false when another one still lives, in which
/// case the candidate's object is on its way out.
template <class T>
bool claimPersistentInstance(engine::Weak<T>& instance, T& candidate) {
    if (T* current = instance.get(); current && current != &candidate) {
        candidate.world().destroy(candidate.gameObject());
        return false;
    }
    instance = &candidate;
    candidate.world().dontDestroyOnLoad(candidate.gameObject());
    return true;
}

}  // namespace game
