/*
 * Plays the game with its ads against a loopback backend and checks what the backend's
 * configuration changes: the way past the wheel without ads, the retry waits, revenue forwarding
 * across a restart, and which unit of a post-bid chain is shown. Tests prepare the open reply, and
 * where needed the settings and remote values, before Start. They then step the driver and judge
 * by its state, by the local mediation and by the events that arrived. Waits for events to arrive
 * at the backend run in real time.
 */
#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "platform/local/local_mediation.h"
#include "support/driver_test.h"
#include "support/publisher_backend.h"

#include <algorithm>

namespace test {
namespace {

constexpr const char* GameId = "e2e-ads";
constexpr const char* GameSecret = "0f1ea523e31d01c0254141b42fe3715125d047544f0ceb58c39d1500dff5a33a";
// Frames allowed for playing up to the wheel: 9000, or 150 seconds at 60 a second.
constexpr int FrameBudget = 60 * 150;

/// The game with its ads against the publisher's backend on loopback, whose open reply carries the ads' switches.
class AdsBackendTest : public DriverTest {
protected:
    AdsBackendTest() {
        settingsFile = folder.path.parent_path() / (folder.path.filename().string() + ".settings.json");
        // Starts without local ad settings; a test that needs some writes the file again before
        // Start.
        WriteSettings(Json::object());
    }
    ~AdsBackendTest() override { std::filesystem::remove(settingsFile); }

    void WriteSettings(const Json& localAds) {
        Json settings = {{"game_id", GameId}, {"game_secret", GameSecret}, {"hosts", {{"api", backend.Url()}}}};
        // An empty object leaves the key out of the file altogether.
        if (!localAds.empty()) settings["local_ads"] = localAds;
        ReplaceFile(settingsFile, DumpJson(settings));
    }

    /// Opens with that ad configuration and these switches of the backend's own.
    void OpenWith(const Json& adConfig, const Json& internalConfig = Json::object()) {
        backend.On("/v3/open",
                   Reply{.body = DumpJson(Json{
                             {"user_id", "player-1"}, {"ad_config", adConfig}, {"internal_config", internalConfig}})});
    }

    /// What arrived on that path with that type, in order.
    std::vector<Json> Arrived(const std::string& path, std::string_view type) const {
        std::vector<Json> found;
        // A body that is not an object is passed over before its type is looked up by key. The
        // result is a copy of what has arrived so far, so code that waits for more has to call
        // again.
        for (const SignedRequest& request : backend.Signed(path))
            if (request.body.is_object() && request.body["type"] == type) found.push_back(request.body);
        return found;
    }

    /// A double parameter of an event, by its name.
    static std::optional<double> DoubleOf(const Json& event, std::string_view name) {
        // Events carry doubles in numbered pairs: if key_double3 holds the name, value_double3 is
        // returned. A name found in none of the eight gives nullopt.
        for (int i = 1; i <= 8; ++i)
            if (event["key_double" + std::to_string(i)] == name) return event["value_double" + std::to_string(i)];
        return std::nullopt;
    }

    static bool Shows(const Json& state, std::string_view text) {
        // Compares whole texts, so a part of a longer text does not count.
        return std::ranges::find(state["texts"], Json(text)) != state["texts"].end();
    }

    // Lets the game play itself until the spin button shows, then switches that off so that the
    // test makes the next taps. If the budget runs out, the expectation fails with the state
    // printed, and the caller still gets the last state.
    static Json PlayToWheel(playtest::Driver& driver) {
        Run(driver, "auto on");
        const Json state = StepUntil(driver, [](const Json& s) { return HasButton(s, "spin"); }, FrameBudget);
        Run(driver, "auto off");
        EXPECT_TRUE(HasButton(state, "spin")) << DumpJson(state);
        return state;
    }

    PublisherBackend backend{GameId, GameSecret};
};

TEST_F(AdsBackendTest, AdsDisabledByTheBackendShowNothingAndTheWheelsSkipStillLeadsOn) {
    OpenWith(Json::object(), {{"ads_disabled", true}});
    auto driver = Start();
    Json state = PlayToWheel(*driver);
    EXPECT_FALSE(Shows(state, "Test banner ad - local ads"));
    platform::LocalMediation& local = platform::LocalAds();
    EXPECT_TRUE(local.BannerUnit().empty()) << "nothing is asked for";
    EXPECT_FALSE(local.IsReady(platform::AdFormat::Interstitial, ads::PentraxAdNetworkIDs::InterstitialAdUnitAndroid));
    EXPECT_FALSE(local.IsReady(platform::AdFormat::Rewarded, ads::PentraxAdNetworkIDs::RewardedAdUnitAndroid));
    EXPECT_FALSE(ads::PXAdvertisementManager::Instance().IsMediationInitialized());
    // Taken before the spin, so the comparison at the end shows that the spin and the skip
    // together left the coins as they were.
    const int coins = state["coins"];
    Run(*driver, "tap spin");
    Run(*driver, "step 120");
    EXPECT_TRUE(driver->State()["ad"].is_null());
    state = StepUntil(*driver, [](const Json& s) { return HasButton(s, "skip"); }, 60 * 4);
    Run(*driver, "tap skip");
    state = StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Init"; }, 60 * 5);
    EXPECT_EQ(state["game_state"], "Init");
    EXPECT_EQ(state["coins"], coins);
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(AdsBackendTest, UnfilledLoadsRetryOnTheBackendsScheduleAndStartItOverAtItsEnd) {
    WriteSettings({{"fill", false}});
    // The callback logs make each failed load arrive at the backend as an event, which is how the
    // failures are counted here.
    OpenWith({{"ad_callback_logs", true}, {"parameters", {{{"key", "retry_periods"}, {"value", "1,3"}}}}});
    auto driver = Start();
    const auto failures = [&] { return Arrived("/v3/ad_event", "AdEvent_OnInterstitialFailedEvent"); };
    StepInRealTime(*driver, [&](const Json&) { return failures().size() >= 5; }, 60);
    const std::vector<Json> failed = failures();
    ASSERT_GE(failed.size(), 5u);
    // A wait is real time and a report's date the clock's, so the gaps are at least the waits, give or take a frame.
    const std::int64_t waits[] = {1000, 3000, 1000, 3000};
    std::vector<std::int64_t> gaps;
    for (std::size_t i = 0; i < std::size(waits); ++i) {
        // The dates are in milliseconds, so the periods 1 and 3 are compared as 1000 and 3000.
        gaps.push_back(failed[i + 1]["create_date"].get<std::int64_t>() - failed[i]["create_date"].get<std::int64_t>());
        EXPECT_GE(gaps[i], waits[i] - 20) << i;
    }
    // Real time can stretch a gap, so the upper side is checked by ratio and not by a fixed limit.
    // Gaps of 1050, 3050, 1050 and 3050 pass, as 3050 is above 2 x 1050; a schedule that stayed at
    // its last wait would make the third gap about 3050 and fail.
    EXPECT_GT(gaps[1], 2 * gaps[0]);
    EXPECT_LT(2 * gaps[2], gaps[1]) << "the schedule starts over after its last wait";
    EXPECT_GT(gaps[3], 2 * gaps[2]);
}

TEST_F(AdsBackendTest, AnUnreadableRetryPeriodWaitsAFrameAndTheOthersTheirSeconds) {
    // Only this unit is scripted to stay unfilled; the settings file leaves the other local ads as
    // they are.
    platform::LocalAds().Script(ads::PentraxAdNetworkIDs::InterstitialAdUnitAndroid,
                                platform::LocalAdScript{.fill = false});
    // The middle entry is no number, so the retry after it comes without a wait in seconds, and
    // the entries around it keep their 3 and 10.
    OpenWith({{"parameters", {{{"key", "retry_periods"}, {"value", "3,x, 10"}}}}});
    std::vector<double> failures;
    ads::PXAdvertisementManager::OnPentraxAdsInterstitialFailedEvent().Subscribe(
        Lifetime::Process(), [&](const ads::MediationCompatError&) { failures.push_back(Time::Real()); });
    auto driver = Start();
    StepInRealTime(*driver, [&](const Json&) { return !failures.empty(); }, 30);
    ASSERT_FALSE(failures.empty()) << "the plain interstitial was asked for";
    StepUntil(*driver, [&](const Json&) { return failures.size() >= 5; }, 60 * 20);
    ASSERT_GE(failures.size(), 5u);
    // Entry i lies between failure i and failure i + 1. The last entry is the first period again,
    // which shows that the list starts over after 10.
    const double waits[] = {3, 0, 10, 3};
    for (std::size_t i = 0; i < std::size(waits); ++i) {
        const double gap = failures[i + 1] - failures[i];
        EXPECT_GT(gap, waits[i]) << "wait " << i << ": even a wait of 0 lasts a frame";
        EXPECT_LT(gap, waits[i] + 0.2) << "wait " << i;
    }
}

TEST_F(AdsBackendTest, RevenueIsForwardedAtTheThresholdAndAfterARestartAtEveryTenthOfIt) {
    OpenWith(Json::object());
    // The threshold equals what one banner impression pays, so the first impression is enough to
    // reach it.
    remoteValues = {{"rev_fw_threshold", "0.01"}};
    const auto forwards = [&] { return Arrived("/v3/event", "social_revenue_forwarding"); };
    {
        // The inner scope ends the first run before the second begins. The backend outlives both,
        // so its list of forwards goes on from one, and the lower threshold of the second run
        // shows that the first forward was remembered across the restart.
        auto driver = Start();
        StepInRealTime(*driver, [&](const Json&) { return !forwards().empty(); }, 60);
        ASSERT_EQ(forwards().size(), 1u) << "the banner's impression pays a cent";
        EXPECT_NEAR(*DoubleOf(forwards()[0], "revenue_to_send"), 0.01, 1e-6);
        EXPECT_DOUBLE_EQ(*DoubleOf(forwards()[0], "threshold"), 0.01);
        Run(*driver, "quit");
    }
    auto driver = Start();
    StepInRealTime(*driver, [&](const Json&) { return forwards().size() >= 2; }, 60);
    ASSERT_GE(forwards().size(), 2u);
    // A tenth of 0.01 is 0.001. One impression of 0.01 passes that by itself, and the whole 0.01
    // is sent, not just the threshold's worth.
    EXPECT_NEAR(*DoubleOf(forwards()[1], "threshold"), 0.001, 1e-9) << "from the first forward on, a tenth of it";
    EXPECT_NEAR(*DoubleOf(forwards()[1], "revenue_to_send"), 0.01, 1e-6) << "each impression is forwarded at once";
}

/// A unit of a post-bid chain: its place, how far its floor rises above the last load, and one retry.
Json ChainUnit(int order, double multiplier) {
    return {{"enabled", true}, {"multiplier", multiplier}, {"max_retry", 1}, {"order", order}};
}

TEST_F(AdsBackendTest, APostBidChainAsksEachNextUnitAboveItsFloorAndTheBestLoadedOneShows) {
    ads::PentraxAdNetworkIDs::PostbidInterstitialAndroidAdunitA = "int-a";
    ads::PentraxAdNetworkIDs::PostbidInterstitialAndroidAdunitB = "int-b";
    ads::PentraxAdNetworkIDs::PostbidInterstitialAndroidAdunitC = "int-c";
    platform::LocalMediation& local = platform::LocalAds();
    // Per thousand impressions these are eCPMs of 2, 4 and 5. The floor for int-b is 2 x 1.5 = 3,
    // which its 4 clears; the floor for int-c is 4 x 1.5 = 6, which its 5 does not.
    const std::pair<const char*, double> units[] = {{"int-a", 0.002}, {"int-b", 0.004}, {"int-c", 0.005}};
    for (const auto& [unit, revenue] : units) local.Script(unit, platform::LocalAdScript{.revenue = revenue});
    OpenWith({{"ad_callback_logs", true},
              {"postbid_interstitial",
               {{"enabled", true},
                {"adunit_a", ChainUnit(0, 1)},
                {"adunit_b", ChainUnit(1, 1.5)},
                {"adunit_c", ChainUnit(2, 1.5)}}}});
    remoteValues = {{"mt_start_all_inter_ads_level_number", "1"}, {"mt_inter_ad_trigger_time", "5"}};
    auto driver = Start();
    PlayToWheel(*driver);
    StepUntil(*driver, [](const Json& s) { return HasButton(s, "skip"); }, 60 * 4);
    Run(*driver, "tap skip");
    // The interstitial comes up after the skip, and the steps below need it on screen, so the test
    // stops here without it.
    ASSERT_EQ(StepUntil(*driver, [](const Json& s) { return s["ad"] == "interstitial"; }, 60)["ad"], "interstitial");

    const auto floor = [&](const std::string& unit) -> std::optional<std::string> {
        // Uses find because indexing the map would add an empty entry for a unit that has no
        // floor.
        const auto found = local.unitParameters.find({unit, platform::LocalMediation::PriceFloorKey});
        return found == local.unitParameters.end() ? std::nullopt : std::optional(found->second);
    };
    EXPECT_FALSE(floor("int-a")) << "the chain's first unit has no floor";
    EXPECT_EQ(floor("int-b"), "3.00") << "1.5 times the eCPM of the unit before";
    EXPECT_EQ(floor("int-c"), "6.00");
    const auto shown = [&] { return Arrived("/v3/ad_event", "AdEvent_OnInterstitialShownEvent"); };
    // The ad is on screen before its report has reached the backend, so the report is awaited
    // separately.
    StepInRealTime(*driver, [&](const Json&) { return !shown().empty(); }, 10);
    ASSERT_FALSE(shown().empty());
    // The custom data is JSON stored as a string inside the event, so it has to be parsed once
    // more before the unit can be read.
    EXPECT_EQ(ParseJson(shown().back()["custom_data"].get<std::string>())["adUnitId"], "int-b")
        << "int-c filled below its floor, so int-b is the best that loaded";
    // Closing the ad must lead on to the next level's start, just as the skip does when no ad is
    // shown.
    Run(*driver, "tap ad_close");
    EXPECT_EQ(
        StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Init"; }, 60 * 5)["game_state"], "Init");
}

}  // namespace
}  // namespace test
