#pragma once

#include "engine/scene/game_object.h"

namespace gameplay {
class SpinController;
}

namespace content {

/// The ads manager, on an object of its own that outlives the scene.
void AddAdsManager();
/// The wheel's spin asks the ads manager for a rewarded advertisement.
void PayWheelByAds(gameplay::SpinController& wheel);
/// Moves every screen of the game's canvas, but the fader that covers them all, into an area that keeps clear of
/// the banner.
void KeepClearOfBanner(engine::GameObject& canvas);

}  // namespace content
