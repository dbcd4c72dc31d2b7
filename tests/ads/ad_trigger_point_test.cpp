/*
 * Checks that an ad trigger point shows an interstitial for a target that is still inside when the
 * pacing time runs out, and none for a target that has left. The fixture builds the ads manager, a
 * trigger box and a ball carrying the target component; the test moves the ball by hand and steps
 * time.
 */
#include "ads/ad_trigger_point.h"

#include "ads/ads_manager.h"
#include "content/ads/game_ads.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "platform/local/local_mediation.h"
#include "publisher/core/remote_config.h"
#include "support/engine_test.h"

namespace test {
namespace {

/// What a trigger point waits for.
class Target final : public Component, public ads::IInterAdTriggerTarget {};

/// A trigger point with the ads manager running and a ball that floats into it.
class AdTriggerPointTest : public EngineTest {
protected:
    AdTriggerPointTest() {
        // Keys and values pair up by position, so the pacing time is 10 seconds.
        publisher::RemoteConfig::GetInstance().Init(
            R"({"data":{"keys":["mt_enable_inter_ad_on_ad_trigger_point","mt_inter_ad_trigger_time"],"values":["true","10"]}})");
        World::Get().Build([&] {
            content::AddAdsManager();
            GameObject& point = GameObject::Create("point");
            auto& trigger = point.Add<BoxCollider>();
            trigger.isTrigger = true;
            trigger.size = Vec3(4);
            point.Add<ads::AdTriggerPoint>();
            GameObject& object = GameObject::Create("ball");
            object.SetPosition({0, 20, 0});
            // Without gravity the ball stays where the test puts it, either at y = 20, clear of
            // the box, or inside it.
            object.Add<Rigidbody>().useGravity = false;
            object.Add<SphereCollider>();
            object.Add<Target>();
            ball = object;
        });
    }
    ~AdTriggerPointTest() override { ads::PXAdvertisementManager::Reset(); }

    Ref<GameObject> ball;
};

TEST_F(AdTriggerPointTest, ATargetThatStaysGetsOneInterstitialOnceThePacingAllowsAndOneThatLeftGetsNone) {
    for (const bool leaves : {true, false}) {
        SCOPED_TRACE(leaves ? "leaves" : "stays");
        ASSERT_TRUE(StepUntil([] { return ads::PXAdvertisementManager::Instance().isInterstitialReady(); }, 5));
        // Starts the pacing from zero in each round: the ball leaves or stays at 2 seconds, and
        // the 10 seconds that follow carry the timer past its limit at about 12.
        ads::AdsManager::Instance()->ResetInterAdTimer();
        ball->SetPosition({0, 0, 0});
        StepSeconds(2);
        if (leaves) ball->SetPosition({0, 20, 0});
        StepSeconds(10);
        EXPECT_EQ(platform::LocalAds().ShowingFullScreen(), leaves ? "" : "interstitial");
        if (!leaves) EXPECT_TRUE(platform::LocalAds().Close());
        // Takes the ball out again, so that the next round begins with a fresh entry.
        ball->SetPosition({0, 20, 0});
        StepSeconds(1);
    }
}

}  // namespace
}  // namespace test
