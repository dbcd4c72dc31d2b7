#pragma once

#include "engine/core/curve.h"
#include "metagame/upgrades/start_upgrade_base.h"

namespace content {

/// What one upgrade does and costs by its level: the effect at level L, and the coin price of the level after L.
struct UpgradeCurves {
    engine::Curve value;
    engine::Curve price;
};

/// The tuned curves of the four upgrades. Income starts at 1 (coins for each wall broken are multiplied by it), the
/// others at 0. The remote curve keys override their first and last keys.
UpgradeCurves CurvesOf(metagame::StartTypes type);

}  // namespace content
