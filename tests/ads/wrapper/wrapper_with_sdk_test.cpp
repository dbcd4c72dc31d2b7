/*
 * Drives the ad wrapper, a singleton, against the local mediation and checks what leaves it: the
 * events queued on the core, the calls a parent publisher receives and the state of the mediation
 * itself. A test first arranges unit ids, server configuration, adapters or ad scripts, then
 * starts the wrapper, and steps time until a condition holds. The fixture's helpers read the
 * core's queue back as JSON, so tests compare request bodies rather than internal objects. The
 * unit ids are static strings that some tests overwrite, so the order of cases within a test can
 * matter.
 */
#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "ads/wrapper/sdk_wrapper_test.h"
#include "platform/local/local_services.h"
#include "publisher/adapters/local_adapters.h"
#include "publisher/core/remote_config.h"
#include "publisher/events/metadata_utils.h"

namespace test {
namespace {

using ads::PentraxAdNetworkIDs;
using ads::PXAdvertisementManager;
using platform::AdFormat;
using publisher::TundrelCore;

/// The parent publisher's analytics as an integration would register it: each call as one line.
class RecordingParentPublisher final : public publisher::IQuorvaPublishingTundrelAdapter {
public:
    // Keeps a reference, not a copy: the test goes on reading the calls from its own vector after
    // the adapter has been moved into the core.
    explicit RecordingParentPublisher(std::vector<std::string>& calls) : _calls(calls) {}

    // The empty overrides keep other events out of the vector, so the indexes that the test uses
    // count load steps only.
    void Init() override {}
    void LogAttributionInitializedEvent() override {}
    void LogShowTosEvent() override {}
    void LogAcceptTosEvent() override {}
    void LogAdLoadEvent(const std::string& unitId) override { _calls.push_back("load " + unitId); }
    // The line ends with the tracker id, so a test gets the id back by cutting off the leading
    // "loaded ".
    void LogAdLoadedEvent(const std::string& trackerId, const std::string&, std::int64_t) override {
        _calls.push_back("loaded " + trackerId);
    }
    // The format is written as its enum number; the rewarded ad in the test below gives a line
    // that ends in "Local 3".
    void LogAdLoadedDetailsEvent(const std::string& unitId, const std::string& trackerId, const std::string& network,
                                 publisher::QVAdFormat format, double) override {
        _calls.push_back(fmt::format("details {} {} {} {}", unitId, trackerId, network, static_cast<int>(format)));
    }
    void LogAdLoadFailedEvent(const std::string& trackerId, std::int64_t, const std::string& code,
                              const std::string& message) override {
        _calls.push_back(fmt::format("load failed {} {} {}", trackerId, code, message));
    }
    void LogAdClickEvent(const std::string&, const std::string&, std::int64_t) override {}
    void LogAdFailedEvent(const std::string&, const std::string&, std::int64_t, const std::string&,
                          const std::string&) override {}
    void LogAdImpressionEvent(const std::string&, const std::string&, publisher::QVAdFormat, const std::string&,
                              const std::string&, double, const std::string&) override {}
    void LogGameEconomyEvent(const std::string&, const std::string&, std::int64_t, std::int64_t,
                             std::int64_t) override {}

private:
    std::vector<std::string>& _calls;
};

/// The wrapper's start and the reports of its steps.
class WrapperWithSdkTest : public SdkWrapperTest {
protected:
    /// The queued events of that type, as their request bodies.
    static std::vector<Json> Events(std::string_view type) {
        // Matches keep the queue's order, so index 0 is the oldest event of that type still
        // queued. The bodies are parsed into values of their own, which stay valid when the queue
        // is cleared.
        std::vector<Json> found;
        for (const publisher::TundrelRequest& request : Core()._queue)
            if (Json body = Json::parse(request.data, nullptr, false); body.value("type", "") == type)
                found.push_back(std::move(body));
        return found;
    }

    /// An event's parameter of that kind ("int" or "string") and key; null when it has none.
    static Json Parameter(const Json& event, std::string_view kind, std::string_view key) {
        // An event carries its parameters in numbered slots, the key and the value under the same
        // number. For kind "int" the loop compares key_int1 to key_int4, and a match at key_int2
        // gives value_int2, so callers need not know which slot the wrapper chose.
        for (int slot = 1; slot <= 4; ++slot)
            if (event.value(fmt::format("key_{}{}", kind, slot), "") == key)
                return event[fmt::format("value_{}{}", kind, slot)];
        // Null equals neither a number nor a text, so a missing parameter fails the caller's
        // comparison instead of passing as 0.
        return nullptr;
    }

    // Compares the operation's name alone; how often it was called, and with what, is not checked.
    static bool Called(std::string_view operation) {
        return std::ranges::any_of(platform::LocalServiceCalls(),
                                   [&](const platform::ServiceCall& call) { return call.operation == operation; });
    }
};

TEST(AdNetworkIdsTest, UnfilledSlotsHoldTheirOwnPlaceholder) {
    using Ids = PentraxAdNetworkIDs;
    // Each text repeats the name of the member it is paired with, so a slot that holds another
    // slot's placeholder fails the comparison below.
    const std::pair<const char*, const std::string*> slots[] = {
        {"PostbidInterstitialIosAdunitA", &Ids::PostbidInterstitialIosAdunitA},
        {"PostbidInterstitialIosAdunitC", &Ids::PostbidInterstitialIosAdunitC},
        {"PostbidInterstitialAndroidAdunitB", &Ids::PostbidInterstitialAndroidAdunitB},
        {"PostbidRewardedIosAdunitB", &Ids::PostbidRewardedIosAdunitB},
        {"PostbidRewardedAndroidAdunitA", &Ids::PostbidRewardedAndroidAdunitA},
        {"PostbidRewardedAndroidAdunitC", &Ids::PostbidRewardedAndroidAdunitC}};
    for (const auto& [name, id] : slots) EXPECT_EQ(*id, Ids::Placeholder(name));
    EXPECT_TRUE(platform::LocalMediation::IsUnusableUnit(Ids::PostbidRewardedAndroidAdunitA));
    // Tests script the mediation by unit id, so the two formats need different ids: otherwise a
    // "no fill" meant for the interstitial would also hit the rewarded ad.
    EXPECT_NE(Ids::InterstitialAdUnitAndroid, Ids::RewardedAdUnitAndroid);
}

/// The record that the first ad event of that type carries; a record written as a text is read back from it.
Json FirstRecord(const std::vector<Json>& events) {
    // Null lets the caller's is_object() assertion report the missing event, where indexing an
    // empty vector would be undefined.
    if (events.empty()) return nullptr;
    // The field custom_data is a string that holds JSON, so one parse is always needed. If that
    // gives an object, it is the record; if it gives a string, the record was encoded twice and
    // the next line parses once more.
    Json record = ParseJson(events[0]["custom_data"].get<std::string>());
    return record.is_string() ? ParseJson(record.get<std::string>()) : record;
}

TEST_F(WrapperWithSdkTest, RecordsCarryTheNetworksPlacementAndTheMediationsAccountOfAFailedLoad) {
    Core().openResponse.ad_config.ad_callback_logs = true;
    const std::string interstitial = PentraxAdNetworkIDs::InterstitialAdUnitAndroid;
    const std::string rewarded = PentraxAdNetworkIDs::RewardedAdUnitAndroid;
    // Only the interstitial is refused, so a single run produces both a record of a load and a
    // record of a failure.
    local.Script(interstitial, platform::LocalAdScript{.fill = false});
    auto& wrapper = Start();
    // Waiting for the rewarded ad is enough for both records: the interstitial is requested first
    // and its failure reported before the rewarded load begins, an order that the parent publisher
    // test below asserts.
    ASSERT_TRUE(StepUntil([&] { return wrapper.isRewardedVideoAvailable(); }, 5));
    const Json loaded = FirstRecord(Events("AdEvent_OnRewardedVideoLoadedEvent"));
    ASSERT_TRUE(loaded.is_object());
    EXPECT_EQ(loaded["networkPlacement"], "local-slot-" + rewarded);
    const Json failed = FirstRecord(Events("AdEvent_OnInterstitialFailedEvent"));
    ASSERT_TRUE(failed.is_object());
    EXPECT_EQ(failed["errorMessage"], "No fill");
    EXPECT_EQ(failed["adLoadFailInfo"], "Local (16 ms): No fill") << "the mediation's own details, not its code";
}

TEST_F(WrapperWithSdkTest, PlainUnitsRunNoRequestCyclesSoTheirRecordsAllCarryCycleZero) {
    Core().openResponse.ad_config.ad_callback_logs = true;
    auto& wrapper = Start();
    ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady() && wrapper.isRewardedVideoAvailable(); }, 5));
    wrapper.showInterstitial("level_end");
    // Close() is itself the condition: it is tried again at each step until it reports success,
    // since the ad need not be on screen straight after the call to show it.
    ASSERT_TRUE(StepUntil([&] { return local.Close(); }, 1));
    // The interstitial has to be gone before the rewarded ad is shown, or two full-screen ads
    // would overlap.
    ASSERT_TRUE(StepUntil([&] { return local.ShowingFullScreen().empty(); }, 1));
    wrapper.showRewardedVideo("coins", "wheel", "");
    ASSERT_TRUE(StepUntil([&] { return local.Skip(); }, 1));
    ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady() && wrapper.isRewardedVideoAvailable(); }, 5))
        << "both refilled";
    for (const char* type : {"AdEvent_OnInterstitialRequested", "AdEvent_OnRewardedRequested"}) {
        const std::vector<Json> requests = Events(type);
        // Two per format: one request at the start and one refill after the ad was shown. The wait
        // above for both formats ensures that the refills have already been requested.
        EXPECT_EQ(requests.size(), 2u) << type;
        for (const Json& request : requests)
            EXPECT_EQ(ParseJson(request["custom_data"].get<std::string>())["cycleId"], 0) << type;
    }
    EXPECT_EQ(wrapper.interstitialCycleId, 0);
    EXPECT_EQ(wrapper.rewardedAdCycleId, 0);
}

TEST_F(WrapperWithSdkTest, TheBidFloorTestFlowRunsOnlyWithAllSixTestUnits) {
    struct Case {
        // Pointers to the static ids, so filling a case writes to the very strings that the
        // wrapper reads.
        std::vector<std::string*> filled;
        const char* missing;
    };
    using Ids = PentraxAdNetworkIDs;
    const std::vector<std::string*> allButRewardedMid = {
        &Ids::TestInterstitialHighAdUnitAndroid, &Ids::TestInterstitialMidAdUnitAndroid,
        &Ids::TestInterstitialNormalAdUnitAndroid, &Ids::TestRewardedHighAdUnitAndroid,
        &Ids::TestRewardedNormalAdUnitAndroid};
    // The case without filled ids must come first, because ids that a case fills stay filled for
    // the next one. The expected text lists the missing names joined by commas without blanks,
    // interstitials before rewarded and high before mid before normal.
    const Case cases[] = {
        {{},
         "TestInterstitialHighAdUnitAndroid,TestInterstitialMidAdUnitAndroid,TestInterstitialNormalAdUnitAndroid,"
         "TestRewardedHighAdUnitAndroid,TestRewardedMidAdUnitAndroid,TestRewardedNormalAdUnitAndroid"},
        {allButRewardedMid, "TestRewardedMidAdUnitAndroid"},
    };
    // The server's switch is on in both cases, so the missing ids are the only difference that can
    // keep the flow off.
    Core().openResponse.ad_config.bidfloor_test_flow_enabled = true;
    for (const Case& testCase : cases) {
        // Gives each unit an id of its own, "test-unit-0" to "test-unit-4" in the second case.
        for (std::size_t i = 0; i < testCase.filled.size(); ++i) *testCase.filled[i] = "test-unit-" + std::to_string(i);
        // Drops the events of the previous case; otherwise its report would be counted too and the
        // size would be 2.
        Core()._queue.clear();
        auto& wrapper = PXAdvertisementManager::Instance();
        wrapper.init(false);
        EXPECT_FALSE(wrapper.IsBidFloorTestFlowEnabled()) << testCase.missing;
        const std::vector<Json> events = Events("bidfloor_test_flow_disabled");
        ASSERT_EQ(events.size(), 1u) << testCase.missing;
        EXPECT_EQ(Parameter(events[0], "string", "missing_ids"), testCase.missing);
        // Discards the singleton, so that the next Instance() builds a wrapper that sees the newly
        // filled ids.
        PXAdvertisementManager::Reset();
    }
}

TEST_F(WrapperWithSdkTest, InitWithoutAConfigurationLoadsBothFullScreenFormatsAndNoBanner) {
    auto& wrapper = Start();
    const std::vector<Json> init = Events("ads_init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(Parameter(init[0], "int", "load_interstitial"), 1);
    EXPECT_EQ(Parameter(init[0], "int", "load_rewarded"), 1);
    EXPECT_EQ(Parameter(init[0], "int", "load_banner"), 0);
    EXPECT_EQ(Events("OnSdkInitializedEvent").size(), 1u) << "no attribution adapter: nothing is awaited";
    ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady() && wrapper.isRewardedVideoAvailable(); }, 5));
    // The extra seconds give an unwanted banner time to appear; checked at once, the empty unit
    // would prove little.
    StepSeconds(3);
    EXPECT_TRUE(local.BannerUnit().empty());
}

TEST_F(WrapperWithSdkTest, OnlyTheCategoriesWhoseConditionHoldsReachTheSegmentCollection) {
    using publisher::SegmentCategory;
    Core().openResponse.segment_config.segments = {
        {"spenders", 7, {{"whale", 70, "ltv > 1000"}, {"everyone", 71, ""}}},
        {"veterans", 8, {{"late", 80, "level >= 500"}}},
        {"newcomers", 9, {{"early", 90, "level < 500 && isBuyer == false"}, {"broken", 91, "level >>> 2"}}}};
    Start();
    // A segment is sent only with the categories that hold. Segment 8 has just category 80, which
    // fails, so it is left out entirely instead of going out with an empty list. Segment 9 still
    // goes out with 90, although its neighbour 91 carries the malformed "level >>> 2".
    EXPECT_EQ(local.segments, (std::vector<platform::AdSegment>{{7, {71}}, {9, {90}}}));
}

TEST_F(WrapperWithSdkTest, ReadyAnalyticsCollectsAndReportsItsIdAndTheCrashReporterKnowsThePlayer) {
    Core().userId = "player-1";
    auto analytics = std::make_unique<publisher::TundrelAnalyticsManager>();
    // The raw pointer has to be taken before the move on the next line, which leaves the
    // unique_ptr null. The object itself stays where it is, so the slot remains valid while the
    // core owns the adapter.
    Core().AnalyticsTundrelAdapter = analytics.get();  // as the core's start fills its slots
    Core().AddAdapters(std::move(analytics));
    int analyticsReady = 0;
    // Subscribed before the wrapper exists, so a report raised during its creation is not missed.
    PXAdvertisementManager::OnAnalyticsInitialized().Subscribe(this, [&] { ++analyticsReady; });
    // Creating the instance is enough here; init is not called, so readiness must not depend on
    // it.
    PXAdvertisementManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return analyticsReady == 1; }, 1));
    EXPECT_TRUE(Called("SetAnalyticsCollectionEnabled"));
    EXPECT_TRUE(Called("SetCrashReporterUserId"));
    const std::vector<Json> id = Events("tundrel_analytics_user_id");
    ASSERT_EQ(id.size(), 1u);
    EXPECT_EQ(Parameter(id[0], "string", "analyticsId"), "local-analytics-instance");
}

TEST_F(WrapperWithSdkTest, TheParentPublisherHearsEachStepUnderTheTrackerIdAndAWatchedAdIsCounted) {
    std::vector<std::string> calls;
    auto parent = std::make_unique<RecordingParentPublisher>(calls);
    Core().QuorvaPublishingTundrelAdapter = parent.get();
    Core().AddAdapters(std::move(parent));
    const std::string interstitial = PentraxAdNetworkIDs::InterstitialAdUnitAndroid;
    const std::string rewarded = PentraxAdNetworkIDs::RewardedAdUnitAndroid;
    local.Script(interstitial, platform::LocalAdScript{.fill = false});
    auto& wrapper = Start();
    ASSERT_TRUE(StepUntil([&] { return wrapper.isRewardedVideoAvailable(); }, 5));
    // The checks below index up to 4. More calls are allowed, as later loads may add their own.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0], "load " + interstitial);
    // The tracker id is generated at run time, so the pattern accepts any text in its place but
    // fixes the code and the message.
    EXPECT_THAT(calls[1], testing::MatchesRegex("load failed .+ NoFill No fill"));
    EXPECT_EQ(calls[2], "load " + rewarded);
    // The id from the "loaded" line is used to build the expected "details" line, which proves
    // that both steps were reported under the same tracker.
    const std::string tracker = calls[3].substr(std::string("loaded ").size());
    EXPECT_FALSE(tracker.empty());
    EXPECT_EQ(calls[4], fmt::format("details {} {} Local 3", rewarded, tracker));

    wrapper.showRewardedVideo("coins", "wheel", "");
    ASSERT_TRUE(StepUntil([&] { return local.ShowingFullScreen() == "rewarded"; }, 1));
    // Lets the countdown run out with 0.1 seconds to spare before closing, so that the ad counts
    // as watched to the end.
    StepSeconds(platform::LocalMediation::RewardedCountdown + 0.1);
    ASSERT_TRUE(local.Close());
    StepSeconds(0.5);
    // The total lives in a shared instance, so exactly 1 also requires that nothing was counted
    // before this test.
    EXPECT_EQ(publisher::MetaDataUtils::GetInstance().GetTotalRewardedCount(), 1);
}

TEST_F(WrapperWithSdkTest, TheFirstRequestOfAFormatWithASlotAsksForAHeaderBidAndLoadsAfterTheAnswer) {
    PentraxAdNetworkIDs::HeaderBiddingAppIdAndroid = "bid-app";
    PentraxAdNetworkIDs::HeaderBiddingInterstitialVideoSlotIdAndroid = "slot-int";
    auto& wrapper = Start();
    ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady(); }, 5));
    const std::string unit = PentraxAdNetworkIDs::InterstitialAdUnitAndroid;
    // The bid is answered with an error, yet the interstitial became ready above: a failed bid
    // must not stop the load.
    EXPECT_EQ((local.localParameters[{unit, "header_bid_ad_error"}]), "No bid for slot-int");
    // Without this the first request's error would still be there, and the check after the refill
    // could not tell whether a second bid was made.
    local.localParameters.clear();
    wrapper.showInterstitial("level_end");
    ASSERT_TRUE(StepUntil([&] { return local.Close(); }, 1));
    ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady(); }, 2));
    EXPECT_TRUE(local.localParameters.empty()) << "only the first request bids";

    PentraxAdNetworkIDs::HeaderBiddingBannerSlotIdAndroid = "slot-banner";
    // The banner slot is set after the start, so the wrapper's setup runs again before the first
    // banner is requested.
    wrapper.InitInternal();
    for (int request = 0; request < 2; ++request) {
        local.localParameters.clear();
        wrapper.loadBanner(true);
        ASSERT_TRUE(StepUntil([&] { return local.IsBannerShowing(); }, 3));
        EXPECT_EQ((local.localParameters[{local.BannerUnit(), "header_bid_ad_error"}]), "No bid for slot-banner")
            << "every banner request bids";
        // Takes the banner down, so that the wait in the next round cannot be satisfied by the one
        // already showing.
        wrapper.hideBanner();
    }
}

TEST_F(WrapperWithSdkTest, TheRemoteConfigurationReplacesAPlainUnitUnlessItGivesAnEmptyId) {
    const std::pair<const char*, std::string> cases[] = {{"custom-unit", "custom-unit"},
                                                         {"", PentraxAdNetworkIDs::InterstitialAdUnitAndroid}};
    for (const auto& [remote, loaded] : cases) {
        // Keys and values are two parallel arrays under "data", matched by position. They are put
        // in place before Start(), because the start is what loads the units.
        publisher::RemoteConfig::GetInstance().Init(
            DumpJson(Json{{"data", {{"keys", {"px_custom_interstitial_ad_unit_id_android"}}, {"values", {remote}}}}}));
        Start();
        EXPECT_TRUE(StepUntil([&] { return local.IsReady(AdFormat::Interstitial, loaded); }, 3)) << remote;
        PXAdvertisementManager::Reset();
        // Goes back to zero together with the singleton, so that the second Start() begins from
        // the same state as the first.
        initialized = 0;
    }
}

TEST_F(WrapperWithSdkTest, TheBannerIsCreatedAdaptiveWithItsPlacementAndAValidBackground) {
    auto& wrapper = Start();
    StepSeconds(2.5);  // the first loads set the white background
    wrapper.SetAdaptiveBannerEnabled(true);
    wrapper.loadBanner(true);
    ASSERT_TRUE(StepUntil([&] { return local.IsBannerShowing(); }, 3));
    EXPECT_EQ(local.bannerPlacement, "MY_BANNER_PLACEMENT");
    EXPECT_EQ((local.unitParameters[{local.BannerUnit(), "adaptive_banner"}]), "True");
    EXPECT_EQ(local.bannerBackground, White);

    // With the colour emptied, any value passed on by the next load shows up, even if it were
    // white again.
    local.bannerBackground.reset();
    wrapper.SetBannerBackground("not a colour");
    wrapper.loadBanner(true);
    StepSeconds(3);
    EXPECT_FALSE(local.bannerBackground) << "a text that is no colour is not passed on";
}

}  // namespace
}  // namespace test
