/*
 * Holds the single ads wrapper and the parts common to its formats: start-up, consent, retry
 * waits, records, paid impressions and the first header bid. Instance creates the wrapper, and
 * Init reads unit ids and waits before it posts the start of mediation to the main thread. After
 * that, loads go through the channel of each format, and a failed one comes back through Retry.
 * The consent answers are kept outside the wrapper, so they outlive a Reset and can be given to
 * the next one.
 */
#include "ads/wrapper/px_advertisement_manager.h"

#include "ads/wrapper/ilrd.h"
#include "ads/wrapper/impression_revenue.h"
#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "ads/wrapper/pentrax_ads_android.h"
#include "ads/wrapper/px_ad_reports.h"
#include "ads/wrapper/px_channel.h"
#include "ads/wrapper/revenue_forwarding.h"
#include "ads/wrapper/static_event.h"
#include "engine/core/immortal.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"

#include <charconv>
#include <cmath>

namespace ads {
namespace {

using platform::AdFormat;
using platform::AdInfo;
using publisher::RemoteConfig;
using publisher::Tundrel;
using publisher::TundrelCore;
using publisher::TundrelLog;

constexpr int VideoBidWidth = 320, VideoBidHeight = 480;

// Filled by Instance and emptied by Reset. The consent handlers look here too, so that they find
// the present wrapper or none.
std::unique_ptr<PXAdvertisementManager>& Slot() {
    return Immortal<std::unique_ptr<PXAdvertisementManager>>();
}

// The whole text must be a number once spaces are trimmed: " 8 " gives 8, while "8s", "+8", an
// empty text and a number too large for int give 0.
int ParseWait(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// An empty remote value counts as no value, so that it cannot blank out a built-in unit id.
std::string RemoteUnit(std::string_view key, const std::string& def) {
    std::string unit = RemoteConfig::GetInstance().Get(key, def);
    return unit.empty() ? def : unit;
}

// Null while there is no core; callers then keep their defaults.
const publisher::OpenResponse* Response() {
    const TundrelCore* core = TundrelCore::Instance();
    return core ? &core->GetOpenResponse() : nullptr;
}

/// The latest answers of the compliance chain, whether or not mediation has started.
struct ConsentAnswers {
    // Empty means not answered yet, which differs from a refusal: PassOnConsent sends nothing for
    // it.
    std::optional<bool> ccpa;
    std::optional<bool> gdpr;
    // Set once the handlers are subscribed, so that they are never subscribed twice.
    bool isKept = false;
};

ConsentAnswers& Answers() {
    return Immortal<ConsentAnswers>();
}

}  // namespace

using namespace px;

// Supplies the class name for every event in the list, and is undefined again after the last one.
#define TALLYBALL_AD_EVENT(...) TALLYBALL_STATIC_EVENT(PXAdvertisementManager, __VA_ARGS__)
TALLYBALL_AD_EVENT(OnPentraxAdsSdkInitializedEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsAdLoadedEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsAdFailedEvent, const std::string&)
TALLYBALL_AD_EVENT(OnPentraxAdsAdClickedEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsAdExpandedEvent, const std::string&)
TALLYBALL_AD_EVENT(OnPentraxAdsAdCollapsedEvent, const std::string&)
TALLYBALL_AD_EVENT(OnPentraxAdsInterstitialLoadedEvent, const std::string&)
TALLYBALL_AD_EVENT(OnPentraxAdsInterstitialFailedEvent, const MediationCompatError&)
TALLYBALL_AD_EVENT(OnPentraxAdsInterstitialDismissedEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsInterstitialShownEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsInterstitialAdShowFailedEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsInterstitialClickedEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsRewardedVideoLoadedEvent, const std::string&)
TALLYBALL_AD_EVENT(OnPentraxAdsRewardedVideoFailedEvent, const std::string&, const std::string&)
TALLYBALL_AD_EVENT(OnPentraxAdsRewardedVideoShownEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsRewardedVideoClickedEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsRewardedVideoFailedToPlayEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsRewardedVideoReceivedRewardEvent, const std::string&)
TALLYBALL_AD_EVENT(OnPentraxAdsRewardedVideoClosedEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsInterstitialExpiredEvent, const std::string&)
TALLYBALL_AD_EVENT(OnPentraxAdsRewardedVideoLeavingApplicationEvent, const std::string&)
TALLYBALL_AD_EVENT(OnAnalyticsInitialized)
TALLYBALL_AD_EVENT(OnImpressionPaid, std::string_view, const AdInfo&)
#undef TALLYBALL_AD_EVENT

PXAdvertisementManager& PXAdvertisementManager::Instance() {
    // The slot is filled only after the constructor has finished, so nothing run from the
    // constructor may call Instance; it would find the slot empty and build another wrapper.
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PXAdvertisementManager>();
    return *slot;
}

// The next Instance call makes a new wrapper, which needs its own Init. The consent answers and
// their subscriptions stay.
void PXAdvertisementManager::Reset() {
    Slot().reset();
    RevenueForwardingUtils::Reset();
}

// A native controller that cannot be made does not stop the wrapper, since its Init logs the
// exception instead of passing it on.
PXAdvertisementManager::PXAdvertisementManager() : _mediation(platform::AdMediation()) {
    InitAnalytics();
    PentraxAdsAndroid::Init();
}

// The mediation outlives the wrapper: it must not call back into an ended one.
PXAdvertisementManager::~PXAdvertisementManager() {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        _mediation.SetListener(format, {});
    // Nothing is left to keep the screen clear of it.
    if (!_bannerAdUnit.empty()) _mediation.DestroyBanner(_bannerAdUnit);
}

// Subscribes for the life of the process, once, however many wrappers come and go. Each handler
// stores the answer first and forwards it only to a wrapper whose mediation has started; otherwise
// the stored answer waits for PassOnConsent.
void PXAdvertisementManager::KeepConsentAnswers() {
    ConsentAnswers& answers = Answers();
    if (answers.isKept) return;
    answers.isKept = true;
    // The handler captures no wrapper but looks it up at each change, so it holds no pointer to
    // one that Reset has destroyed.
    publisher::TundrelComplianceManager::OnCCPAStateChangeEvent().Subscribe(Lifetime::Process(), [](bool accepted) {
        Answers().ccpa = accepted;
        if (const auto& wrapper = Slot(); wrapper && wrapper->_hasInitMediationStarted)
            wrapper->_mediation.SetDoNotSell(!accepted);
    });
    publisher::TundrelComplianceManager::OnGDPRStateChangeEvent().Subscribe(Lifetime::Process(), [](bool accepted) {
        Answers().gdpr = accepted;
        if (const auto& wrapper = Slot(); wrapper && wrapper->_hasInitMediationStarted)
            wrapper->_mediation.SetHasUserConsent(accepted);
    });
}

void PXAdvertisementManager::PassOnConsent() {
    KeepConsentAnswers();
    const ConsentAnswers& answers = Answers();
    // The sense is reversed: acceptance (true) becomes do-not-sell false. The GDPR answer below
    // goes through as it is.
    if (answers.ccpa) _mediation.SetDoNotSell(!*answers.ccpa);
    if (answers.gdpr) _mediation.SetHasUserConsent(*answers.gdpr);
}

// The argument is ignored; this is Init with the default configuration.
void PXAdvertisementManager::init(bool) {
    Init(std::nullopt);
}

// Every call replaces the configuration, sends "ads_init" and reads the settings again; only the
// first one starts mediation.
void PXAdvertisementManager::Init(std::optional<AdInitConfig> config) {
    _adInitConfig = config.value_or(AdInitConfig{});
    auto parameters = publisher::Params::New()
                          .Set("load_interstitial", _adInitConfig.loadInterstitial ? 1 : 0)
                          .Set("load_rewarded", _adInitConfig.loadRewarded ? 1 : 0)
                          .Set("load_banner", _adInitConfig.loadBanner ? 1 : 0);
    Tundrel::Event("ads_init", -1, &parameters);
    InitInternal();
    if (_isInitialized) return;
    // Set before the posted task runs, so a second Init in the meantime does not queue a second
    // start.
    _isInitialized = true;
    PostToMainThread(this, [this] {
        // Settled before InitMediation, so that the display rules already know of an ad-free day
        // when mediation starts.
        if (const TundrelCore* core = TundrelCore::Instance()) _displayRules._isAdFreeDay = core->CheckAdFreePeriod();
        InitMediation("consent_disabled");
    });
}

void PXAdvertisementManager::InitInternal() {
    _appKey = PentraxAdNetworkIDs::AppKey;
    ReadBidFloorUnits();
    // Remote configuration may replace the three unit ids; the app key and the header bidding ids
    // come from the built-in values alone.
    _bannerAdUnit = RemoteUnit("px_custom_banner_ad_unit_id_android", PentraxAdNetworkIDs::BannerAdUnitAndroid);
    _interstitialAdUnit =
        RemoteUnit("px_custom_interstitial_ad_unit_id_android", PentraxAdNetworkIDs::InterstitialAdUnitAndroid);
    _rewardedVideoAdUnit =
        RemoteUnit("px_custom_rewarded_ad_unit_id_android", PentraxAdNetworkIDs::RewardedAdUnitAndroid);
    _headerBiddingAppId = PentraxAdNetworkIDs::HeaderBiddingAppIdAndroid;
    _headerBiddingBannerSlotId = PentraxAdNetworkIDs::HeaderBiddingBannerSlotIdAndroid;
    _headerBiddingInterstitialVideoSlotId = PentraxAdNetworkIDs::HeaderBiddingInterstitialVideoSlotIdAndroid;
    _headerBiddingRewardedVideoSlotId = PentraxAdNetworkIDs::HeaderBiddingRewardedVideoSlotIdAndroid;
    std::vector<std::string> waits = defaultTimerList;
    if (const auto* response = Response()) waits = response->ad_config.GetList("retry_periods", defaultTimerList);
    // Cleared first because Init may run more than once, and the waits would otherwise pile up.
    timers.clear();
    // A wait that cannot be read becomes 0 and keeps its place: "2", "x", "8" gives 2, 0, 8.
    for (const std::string& wait : waits) timers.push_back(ParseWait(wait));
    // Reached when the configured list is empty; Retry needs at least one wait to index.
    if (timers.empty()) timers = {2, 4, 8, 16};
    SetUpPostBid();
    RevenueForwardingUtils::FromRemoteConfig();
}

// Returns a reference so that Retry can advance the count in place. Each format has its own, so
// failures of one do not lengthen the waits of another.
int& PXAdvertisementManager::TimerIndex(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return interstitialRequestTimerIndex;
    case AdFormat::Rewarded: return rewardedRequestTimerIndex;
    case AdFormat::Banner: break;
    }
    return bannerRequestTimerIndex;
}

int PXAdvertisementManager::NextRetryWait(AdFormat format) const {
    if (timers.empty()) return 0;
    // The cast is needed because TimerIndex is not const; the index is only read here.
    return timers[static_cast<std::size_t>(const_cast<PXAdvertisementManager*>(this)->TimerIndex(format))];
}

// Consecutive failures wait 2, 4, 8, 16, 2 … seconds of real time; even a wait of 0 lasts until a later frame.
Task<> PXAdvertisementManager::Retry(AdFormat format, std::string unitId) {
    if (timers.empty()) {
        Log::Error("PXAdvertisementManager has not been initialized!");
        co_return;
    }
    int& index = TimerIndex(format);
    const int wait = timers[static_cast<std::size_t>(index)];
    // The unit id is a by-value parameter because the coroutine still needs it after this pause,
    // when the caller's string may be gone.
    co_await RealSeconds(wait);
    // Advanced only after the wait, so NextRetryWait goes on naming the current wait until it is
    // over. With four waits, index 3 goes back to 0.
    index = index < static_cast<int>(timers.size()) - 1 ? index + 1 : 0;
    if (format == AdFormat::Banner)
        loadBanner(true);
    else
        ChannelOf(format).Retry(unitId);
}

// Anything but Rewarded goes to the interstitial, so banners must not come this way.
void PXAdvertisementManager::Request(AdFormat format, const std::string& unitId) {
    if (format == AdFormat::Rewarded)
        RequestRewardedAd(unitId);
    else
        RequestInterstitial(unitId);
}

Json PXAdvertisementManager::Record(const std::string& unitId, std::string_view format, int cycle, const AdInfo* info,
                                    bool isUsedEcpm, const platform::AdError* error) {
    // The advertisement's info takes precedence over an error; with neither, the record describes
    // just the unit, format and cycle.
    Ilrd record = info    ? Ilrd::CreateIlrd(*info, format, cycle, isUsedEcpm)
                  : error ? Ilrd::CreateError(*error, unitId, format, cycle)
                          : Ilrd::CreateIlrd(unitId, format, cycle);
    const AdFormat kind = format == PXAdFormat::RewardedAd ? AdFormat::Rewarded : AdFormat::Interstitial;
    // Banners have to be excluded here, because the line above maps every format but rewarded to
    // Interstitial and would give them that chain.
    const PostBidAdUnitManager* chain = format == PXAdFormat::Banner ? nullptr : PostBidChain(kind);
    if (const PostBidAdUnitState* unit = chain ? PostBidChain(kind)->GetUnit(unitId) : nullptr) {
        if (!unit->PostbidAdUnitName.empty()) record.adUnitName = unit->PostbidAdUnitName;
        if (error) {
            // Counts the failure being reported on top of those stored: with 1 in the unit the
            // record says 2. The unit's own count is not changed.
            record.consecutiveFailCycles = unit->ConsecutiveFailCycles + 1;
            record.maxConsecutiveFailCycles = unit->MaxConsecutiveFailCycles;
        }
    }
    return record.ToJson();
}

void PXAdvertisementManager::SendRecord(const std::string& type, Json record) const {
    Tundrel::AdEventV2(type, Ilrd::ConvertToJson(record));
}

// Revenue that is negative or not a number is no revenue: reporting it would corrupt every total it reaches.
void PXAdvertisementManager::OnRevenuePaid(std::string_view format, const AdInfo& info) {
    // Zero passes and counts as an impression. A refused amount ends the whole step, so neither
    // the tracker nor the listeners hear of it.
    if (!std::isfinite(info.revenue) || info.revenue < 0) return;
    std::map<std::string, std::string> placement;
    std::string trackerId;
    if (format == PXAdFormat::RewardedAd) {
        PentraxRewardedAd::Impression(_pentraxRewardedAd);
        placement = {{"ad_uuid", _pentraxRewardedAd.adUuid},
                     {"ad_placement_category", _pentraxRewardedAd._category},
                     {"ad_placement_source", _pentraxRewardedAd._source},
                     {"ad_placement_item", _pentraxRewardedAd._item}};
        trackerId = _pentraxRewardedAd.adUuid;
    } else if (format == PXAdFormat::Interstitial) {
        PentraxInterstitialAd::Impression(_pentraxInterstitialAd);
        placement = {{"ad_uuid", _pentraxInterstitialAd.adUuid},
                     {"ad_placement_source", _pentraxInterstitialAd._source}};
        trackerId = _pentraxInterstitialAd.adUuid;
    }
    // A banner arrives here with an empty placement and tracker id, as it has no placement
    // tracker.
    LogRevenue(info, format, placement, trackerId);
    OnImpressionPaid().Raise(format, info);
}

void PXAdvertisementManager::RegisterCallbacks() {
    RegisterInterstitialCallbacks();
    RegisterRewardedCallbacks();
    RegisterBannerCallbacks();
}

// Only a format's first request waits for a header bid. Without a slot id it loads at once and
// leaves the flag set.
void PXAdvertisementManager::LoadAfterHeaderBid(AdFormat format, const std::string& unitId, bool& isFirstRequest,
                                                const std::string& slotId) {
    if (!isFirstRequest || slotId.empty()) return ChannelOf(format).Load(unitId);
    // Cleared before the bid is asked for, so a request made while the answer is pending loads
    // directly instead of starting a second bid.
    isFirstRequest = false;
    const char* kind = format == AdFormat::Rewarded ? "Rewarded" : "Inter";
    platform::AdHeaderBidding().RequestBid(
        slotId, VideoBidWidth, VideoBidHeight,
        [this, alive = Lifetime(this), format, unitId, kind](bool isAnswer, std::string dataOrError) {
            // The answer may come after the wrapper has ended, so this test has to stand before
            // any use of a member.
            if (!alive.IsAlive()) return;
            TundrelLog::Log(BidTag, fmt::format("{} {}: {}", kind, isAnswer ? "success" : "failed", dataOrError));
            // Set before the load so that the request can carry it; a failed bid hands over its
            // error text under another key.
            _mediation.SetLocalExtraParameter(format, unitId,
                                              isAnswer ? "header_bid_ad_response" : "header_bid_ad_error", dataOrError);
            // Runs after a failed bid as well, so a missing bid delays the load but does not
            // prevent it.
            ChannelOf(format).Load(unitId);
        });
}

}  // namespace ads
