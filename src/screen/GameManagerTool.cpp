/*
 * On waking, passes its own instance slot to the shared claimPersistentInstance helper.
 */
#include "screen/GameManagerTool.h"

#include "screen/PersistentInstance.h"

namespace game {

void GameManagerTool::awake() { claimPersistentInstance(instance_, *this); }

}  // namespace game
