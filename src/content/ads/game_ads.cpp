#include "content/ads/game_ads.h"

#include "ads/ads_manager.h"
#include "ads/banner.h"
#include "ads/reward_adapters.h"
#include "gameplay/level_end/spin_controller.h"

namespace content {

void AddAdsManager() {
    if (ads::AdsManager::Instance()) return;
    engine::GameObject::Create("AdsManager").Add<ads::AdsManager>();
}

void PayWheelByAds(gameplay::SpinController& wheel) {
    wheel.playRewardedAd = [](gameplay::SpinController& spin) {
        ads::PlayRewardedOrGrant(std::make_shared<ads::ComponentAdReward<gameplay::SpinController>>(spin));
    };
}

void KeepClearOfBanner(engine::GameObject& screens) {
    screens.Add<ads::BannerSafeArea>();
}

}  // namespace content
