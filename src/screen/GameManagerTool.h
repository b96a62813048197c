#pragma once
// An empty holder kept across scenes; it only claims the process-wide instance.
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace game {

class GameManagerTool : public engine::Component {
public:
    static GameManagerTool* instance() { return instance_.get(); }

private:
    void awake() override;

    static inline engine::Weak<GameManagerTool> instance_;
};

}  // namespace game
