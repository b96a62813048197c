#pragma once
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "ui/PooledObject.h"

namespace game {

/// Returns its item to its pool `time` seconds after the item was last enabled.
class AutoKillSelf final : public engine::Component {
public:
    float time = 2;

private:
    void start() override;
    void onEnable() override { accTime = 0; }
    void update(float dt) override;
    bool wantsUpdate() const override { return true; }

    engine::Weak<PooledObject> pooledObject;
    float accTime = 0;
};

}  // namespace game
