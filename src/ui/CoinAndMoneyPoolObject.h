#pragma once
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "ui/ObjectPools.h"

namespace game {

/// Holds the two fly-in item pools the main screen draws from.
class CoinAndMoneyPoolObject final : public engine::Component {
public:
    engine::Weak<ObjectPools> MoneyPool;
    engine::Weak<ObjectPools> CoinPool;
};

}  // namespace game
