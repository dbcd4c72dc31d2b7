#pragma once

#include "ads/wrapper/prelude.h"

#include <optional>
#include <string>

namespace ads {

/// An impression as the compatibility events describe it. Revenue in dollars.
struct MediationCompatImpressionData {
    std::string adNetwork;
    std::string instanceName;
    std::string adUnit;
    std::optional<double> revenue;
    std::string precision;
};

/// The events of the mediation's older interface that the game still listens to. No ad of this build raises them:
/// a phone build whose mediation speaks that interface would.
struct MediationCompatEvents {
    static Event<>& onInterstitialAdOpenedEvent();
    static Event<>& onInterstitialAdClosedEvent();
    static Event<>& onRewardedVideoAdOpenedEvent();
    static Event<>& onRewardedVideoAdClosedEvent();
    static Event<const MediationCompatImpressionData&>& onImpressionSuccessEvent();
};

}  // namespace ads
