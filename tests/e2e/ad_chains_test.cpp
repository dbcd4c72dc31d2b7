/*
 * Runs the game against a loopback backend and checks how the open reply steers ad loading: a
 * post-bid chain with rising floors, the waits between failed loads, and a switch that keeps ads
 * off. Each test prepares its reply, and any scripted units, before the driver starts. The outcome
 * is read from the local mediation and the ads' failure event, which the test shares with the game
 * in one process.
 */
#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "e2e/driver_test.h"
#include "engine/core/files.h"
#include "platform/local/local_mediation.h"
#include "support/publisher_backend.h"

namespace test {
namespace {

using ads::PentraxAdNetworkIDs;
using ads::PXAdvertisementManager;

constexpr const char* GameId = "e2e-ads";
constexpr const char* GameSecret = "4f3a965af79c1975ff81cb71955ac1d5d9b8f9e0a110f0ff0ea7e693926bfc72";

/// The game against the publisher's backend on loopback, whose open reply carries the ad configuration of a test.
class AdChainsTest : public DriverTest {
protected:
    AdChainsTest() {
        // The file sits beside the driver's folder, not in it: a folder named run gives
        // run.settings.json. It holds the backend's address, which is known by now because members
        // are constructed before this body runs.
        settingsFile = folder.path.parent_path() / (folder.path.filename().string() + ".settings.json");
        ReplaceFile(
            settingsFile,
            DumpJson(Json{{"game_id", GameId}, {"game_secret", GameSecret}, {"hosts", {{"api", backend.Url()}}}}));
    }
    ~AdChainsTest() override { std::filesystem::remove(settingsFile); }

    // Registers the reply to the open request, so it has to be called before the game starts.
    void AnswerOpen(Json adConfig, Json internalConfig = Json::object()) {
        backend.On("/v3/open", Reply{.body = DumpJson(Json{{"user_id", "player-1"},
                                                           {"ad_config", std::move(adConfig)},
                                                           {"internal_config", std::move(internalConfig)}})});
    }

    /// Starts the game and steps until the ads have been asked for.
    std::unique_ptr<playtest::Driver> StartAds() {
        auto driver = Start();
        StepInRealTime(*driver, [](const Json& s) { return s["scene"] == "GameScene"; }, 20);
        EXPECT_EQ(driver->State()["scene"], "GameScene");
        // Reaching the scene does not mean the ads were asked for yet; these frames leave time for
        // that.
        Run(*driver, "step 600");
        return driver;
    }

    platform::LocalMediation& local = platform::LocalAds();
    PublisherBackend backend{GameId, GameSecret};
};

TEST_F(AdChainsTest, APostBidChainFromTheOpenReplyAsksEachUnitAboveThePriceOfTheOneBefore) {
    PentraxAdNetworkIDs::PostbidInterstitialAndroidAdunitA = "chain-a";
    PentraxAdNetworkIDs::PostbidInterstitialAndroidAdunitB = "chain-b";
    // Revenue is per impression and eCPM per thousand, so 0.002 is an eCPM of 2 and 0.004 one of
    // 4. With b's multiplier the floor is 2 x 1.5 = 3, which b's 4 clears, so both units load.
    local.Script("chain-a", platform::LocalAdScript{.revenue = 0.002});
    local.Script("chain-b", platform::LocalAdScript{.revenue = 0.004});
    const Json slot = {{"enabled", true}, {"multiplier", 1.5}, {"max_retry", 1}};
    AnswerOpen({{"postbid_interstitial", {{"enabled", true}, {"adunit_a", slot}, {"adunit_b", slot}}}});
    auto driver = StartAds();
    EXPECT_TRUE(local.IsReady(platform::AdFormat::Interstitial, "chain-a"));
    EXPECT_TRUE(local.IsReady(platform::AdFormat::Interstitial, "chain-b"));
    EXPECT_EQ((local.unitParameters[{"chain-b", platform::LocalMediation::PriceFloorKey}]), "3.00")
        << "a's eCPM of 2 times b's multiplier";
    EXPECT_FALSE(local.IsReady(platform::AdFormat::Interstitial, PentraxAdNetworkIDs::InterstitialAdUnitAndroid))
        << "the chain takes the plain unit's place";
    EXPECT_EQ(driver->State()["errors"], 0);
}

TEST_F(AdChainsTest, FailedLoadsWaitTheRetryPeriodsOfTheOpenReplyInTurn) {
    // Without fill each load fails, and the failures come one after another, spaced by the retry
    // periods.
    local.Script(PentraxAdNetworkIDs::InterstitialAdUnitAndroid, platform::LocalAdScript{.fill = false});
    // The x cannot be read as a number and counts as 0, while the space before 10 does no harm:
    // the waits are 3, 0 and 10 seconds.
    AnswerOpen({{"parameters", {{{"key", "retry_periods"}, {"value", "3,x, 10"}}}}});
    std::vector<double> failures;
    PXAdvertisementManager::OnPentraxAdsInterstitialFailedEvent().Subscribe(
        Lifetime::Process(), [&](const ads::MediationCompatError&) { failures.push_back(Time::Real()); });
    auto driver = Start();
    StepInRealTime(*driver, [&](const Json&) { return !failures.empty(); }, 30);
    ASSERT_FALSE(failures.empty()) << "the plain interstitial was asked for";
    // The budget is 1200 frames, twenty seconds at 60 a second, against waits of 3 + 0 + 10 + 3 =
    // 16.
    StepUntil(*driver, [&](const Json&) { return failures.size() >= 5; }, 60 * 20);
    ASSERT_GE(failures.size(), 5u);
    // Five failures leave four gaps, and the fourth is the first period again because the list
    // starts over.
    const double waits[] = {3, 0, 10, 3};
    for (std::size_t i = 0; i < std::size(waits); ++i) {
        const double gap = failures[i + 1] - failures[i];
        EXPECT_GT(gap, waits[i]) << "wait " << i << ": even a wait of 0 lasts a frame";
        EXPECT_LT(gap, waits[i] + 0.2) << "wait " << i;
    }
}

TEST_F(AdChainsTest, AdsSwitchedOffByTheBackendAskForNothing) {
    // The switch belongs to the internal configuration; the ad configuration stays empty.
    AnswerOpen(Json::object(), {{"ads_disabled", true}});
    auto driver = StartAds();
    // StartAds has already run 600 frames; 600 more give a late request the chance to show up.
    Run(*driver, "step 600");
    EXPECT_TRUE(local.BannerUnit().empty());
    EXPECT_FALSE(local.IsReady(platform::AdFormat::Interstitial, PentraxAdNetworkIDs::InterstitialAdUnitAndroid));
    EXPECT_FALSE(local.IsReady(platform::AdFormat::Rewarded, PentraxAdNetworkIDs::RewardedAdUnitAndroid));
    EXPECT_FALSE(PXAdvertisementManager::Instance().IsMediationInitialized());
    EXPECT_EQ(driver->State()["errors"], 0);
}

}  // namespace
}  // namespace test
