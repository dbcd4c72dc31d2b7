/*
 * Connects the game to the ads module: creates its two long-lived objects, routes the wheel's paid
 * spin to a rewarded ad and fits the canvas around the banner.
 */
#include "content/ads/game_ads.h"

#include "ads/ad_revenue_analytics_controller.h"
#include "ads/ads_manager.h"
#include "ads/android_reviewer.h"
#include "ads/banner.h"
#include "ads/reward_adapters.h"
#include "engine/ui/rect_node.h"
#include "framework/ui/fader.h"
#include "gameplay/level_end/spin_controller.h"

namespace content {

void AddAdsManager() {
    ads::AndroidReviewer::ListenForReviewRequests();
    // Each object is created only if its instance is missing, so a repeated call adds no second
    // one.
    if (!ads::AdRevenueAnalyticsController::Instance())
        engine::GameObject::Create("AdRevenueAnalytics").Add<ads::AdRevenueAnalyticsController>();
    if (ads::AdsManager::Instance()) return;
    engine::GameObject::Create("AdsManager").Add<ads::AdsManager>();
}

void PayWheelByAds(gameplay::SpinController& wheel) {
    wheel.playRewardedAd = [](gameplay::SpinController& spin) {
        ads::PlayRewardedOrGrant(std::make_shared<ads::ComponentAdReward<gameplay::SpinController>>(spin));
    };
}

void KeepClearOfBanner(engine::GameObject& canvas) {
    engine::GameObject& safeArea = canvas.AddChild("SafeArea");
    safeArea.Add<engine::RectNode>().Stretch();
    safeArea.Add<ads::BannerSafeArea>();
    // A copy of the list, because `SetParent` changes the canvas's children during the loop. It
    // includes the new area, which must not become its own parent.
    const std::vector<engine::GameObject*> screens(canvas.Children().begin(), canvas.Children().end());
    for (engine::GameObject* screen : screens)
        if (screen != &safeArea && !screen->Get<framework::Fader>())
            screen->SetParent(&safeArea, engine::Keep::LocalPose);
    safeArea.SetSiblingIndex(0);  // under the fader
}

}  // namespace content
