#pragma once

#include "engine/engine.h"
#include "framework/pool/pool_manager.h"

namespace content {

/// The pool of coin images that fly to the coin counter, made before the first burst.
framework::PoolObject FlyingCoinPool();

/// The launcher of flying coins over the run's bar, flying to the counter's coin, and under every window of the
/// run's canvas.
void AddFlyingCoins(engine::GameObject& canvas, engine::GameObject& counterCoin);

}  // namespace content
