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
/// Makes `screens` keep clear of the banner.
void KeepClearOfBanner(engine::GameObject& screens);

}  // namespace content
