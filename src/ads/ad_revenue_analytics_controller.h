#pragma once

#include "engine/engine.h"

namespace ads {

struct MediationCompatImpressionData;

/// Sends each impression of the compatibility events to analytics, as "ad_impression" and "custom_ad_impression".
/// The first controller stays for the process; later ones remove themselves.
class AdRevenueAnalyticsController final : public engine::Component {
public:
    static AdRevenueAnalyticsController* Instance();
    ~AdRevenueAnalyticsController() override;

private:
    void OnCreate() override;
    void OnImpression(const MediationCompatImpressionData& impression);
};

}  // namespace ads
