#pragma once

#include "metagame/upgrades/start_upgrade_button.h"

namespace content {

/// One upgrade on a chunky card: its name, icon and level above a price face or, when the coins do not cover the
/// price, an advertisement face. The card is the button, named for its upgrade (`upgrade_level` and so on).
metagame::StartUpgradeButton& BuildUpgradeCard(engine::GameObject& parent, metagame::StartTypes type,
                                               engine::Vec2 anchor, engine::Vec2 offset);

/// The panel of start upgrades (start number and income) along the bottom of the run's screen before the first touch.
metagame::StartUpgradeManager& BuildStartUpgradePanel(engine::GameObject& canvas);

}  // namespace content
