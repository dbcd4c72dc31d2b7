#include "ads/wrapper/px_advertisement_manager.h"

#include "ads/wrapper/ilrd.h"
#include "ads/wrapper/impression_revenue.h"
#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "ads/wrapper/pentrax_ads_android.h"
#include "ads/wrapper/revenue_forwarding.h"
#include "ads/wrapper/static_event.h"
#include "engine/core/immortal.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/session/monitoring.h"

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

constexpr std::string_view Tag = "PXADS-EVENTS";

std::unique_ptr<PXAdvertisementManager>& Slot() {
    return Immortal<std::unique_ptr<PXAdvertisementManager>>();
}

int ParseWait(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string RemoteUnit(std::string_view key, const std::string& def) {
    std::string unit = RemoteConfig::GetInstance().Get(key, def);
    return unit.empty() ? def : unit;
}

const publisher::OpenResponse* Response() {
    const TundrelCore* core = TundrelCore::Instance();
    return core ? &core->GetOpenResponse() : nullptr;
}

/// The latest answers of the compliance chain, whether or not mediation has started.
struct ConsentAnswers {
    std::optional<bool> ccpa;
    std::optional<bool> gdpr;
    bool isKept = false;
};

ConsentAnswers& Answers() {
    return Immortal<ConsentAnswers>();
}

void NotInitialized() {
    Log::Error("{}", PXAdvertisementManager::NotInitializedError);
}

}  // namespace

#define TALLYBALL_AD_EVENT(...) TALLYBALL_STATIC_EVENT(PXAdvertisementManager, __VA_ARGS__)
TALLYBALL_AD_EVENT(OnPentraxAdsSdkInitializedEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsAdLoadedEvent)
TALLYBALL_AD_EVENT(OnPentraxAdsAdFailedEvent, const std::string&)
TALLYBALL_AD_EVENT(OnPentraxAdsAdClickedEvent)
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
TALLYBALL_AD_EVENT(OnImpressionPaid, std::string_view, const AdInfo&)
#undef TALLYBALL_AD_EVENT

PXAdvertisementManager& PXAdvertisementManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PXAdvertisementManager>();
    return *slot;
}

void PXAdvertisementManager::Reset() {
    Slot().reset();
    RevenueForwardingUtils::Reset();
}

PXAdvertisementManager::PXAdvertisementManager() : _mediation(platform::AdMediation()) {
    PentraxAdsAndroid::Init();
}

// The mediation outlives the wrapper: it must not call back into an ended one.
PXAdvertisementManager::~PXAdvertisementManager() {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        _mediation.SetListener(format, {});
    // Nothing is left to keep the screen clear of it.
    if (!_bannerAdUnit.empty()) _mediation.DestroyBanner(_bannerAdUnit);
}

void PXAdvertisementManager::KeepConsentAnswers() {
    ConsentAnswers& answers = Answers();
    if (answers.isKept) return;
    answers.isKept = true;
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
    if (answers.ccpa) _mediation.SetDoNotSell(!*answers.ccpa);
    if (answers.gdpr) _mediation.SetHasUserConsent(*answers.gdpr);
}

void PXAdvertisementManager::init(bool) {
    Init(std::nullopt);
}

void PXAdvertisementManager::Init(std::optional<AdInitConfig> config) {
    _adInitConfig = config.value_or(AdInitConfig{});
    auto parameters = publisher::Params::New()
                          .Set("load_interstitial", _adInitConfig.loadInterstitial ? 1 : 0)
                          .Set("load_rewarded", _adInitConfig.loadRewarded ? 1 : 0)
                          .Set("load_banner", _adInitConfig.loadBanner ? 1 : 0);
    Tundrel::Event("ads_init", -1, &parameters);
    InitInternal();
    if (_isInitialized) return;
    _isInitialized = true;
    PostToMainThread(this, [this] {
        if (const TundrelCore* core = TundrelCore::Instance()) _displayRules._isAdFreeDay = core->CheckAdFreePeriod();
        InitMediation("consent_disabled");
    });
}

void PXAdvertisementManager::InitInternal() {
    _appKey = PentraxAdNetworkIDs::AppKey;
    _bannerAdUnit = RemoteUnit("px_custom_banner_ad_unit_id_android", PentraxAdNetworkIDs::BannerAdUnitAndroid);
    _interstitialAdUnit =
        RemoteUnit("px_custom_interstitial_ad_unit_id_android", PentraxAdNetworkIDs::InterstitialAdUnitAndroid);
    _rewardedVideoAdUnit =
        RemoteUnit("px_custom_rewarded_ad_unit_id_android", PentraxAdNetworkIDs::RewardedAdUnitAndroid);
    std::vector<std::string> waits = defaultTimerList;
    if (const auto* response = Response()) waits = response->ad_config.GetList("retry_periods", defaultTimerList);
    timers.clear();
    for (const std::string& wait : waits) timers.push_back(ParseWait(wait));
    if (timers.empty()) timers = {2, 4, 8, 16};
    SetUpPostBid();
    RevenueForwardingUtils::FromRemoteConfig();
}

void PXAdvertisementManager::InitMediation(const std::string& message) {
    if (const auto* response = Response(); response && response->internal_config.ads_disabled) {
        TundrelLog::Log("MEDIATION", "Ads are disabled via config");
        return;
    }
    if (_hasInitMediationStarted) {
        TundrelLog::Log("MEDIATION", "Mediation initialization already started");
        return;
    }
    TundrelLog::Log("MEDIATION", "Starting mediation initialization with consent: " + message);
    _isMediationInitialized = false;
    _hasInitMediationStarted = true;
    _mediation.SetSdkKey(_appKey);
    PassOnConsent();
    UserIdRoutine();
    RegisterCallbacks();
    _mediation.Initialize([this] { OnMediationInitialized(); });
}

Task<> PXAdvertisementManager::UserIdRoutine() {
    TundrelCore* core = TundrelCore::Instance();
    if (!core || !core->AttributionTundrelAdapter) co_return;
    while (TundrelCore::Instance() && TundrelCore::Instance()->attributionId.empty()) co_await NextFrame();
    if (TundrelCore* now = TundrelCore::Instance()) _mediation.SetUserId(now->userId + "|" + now->attributionId);
}

void PXAdvertisementManager::OnMediationInitialized() {
    PreparePostBidUnits();
    FirstLoad();
    _isMediationInitialized = true;
    _mediationInitializeTime = Time::UtcMilliseconds();
    InitEvents();
}

Task<> PXAdvertisementManager::FirstLoad() {
    _displayRules.InitInterstitialRules();
    _displayRules.InitBannerRules();
    co_await RealSeconds(1);
    if (_adInitConfig.loadInterstitial) RequestInterstitial();
    co_await RealSeconds(1);
    if (_adInitConfig.loadRewarded) RequestRewardedAd();
    if (_adInitConfig.loadBanner) loadBanner(false);
    _bannerBackgroundColor = "#ffffff";
}

Task<> PXAdvertisementManager::InitEvents() {
    const float timeout = RemoteConfig::GetInstance().GetFloat("attribution_adid_timeout", 1);
    TundrelCore* core = TundrelCore::Instance();
    if (core && core->AttributionTundrelAdapter) {
        auto adid = std::make_shared<std::string>();
        core->AttributionTundrelAdapter->GetAdid([adid](std::string id) {
            *adid = id;
            if (TundrelCore* now = TundrelCore::Instance(); now && !id.empty()) now->attributionId = id;
        });
        double waited = 0;
        while (adid->empty() && waited < timeout) {
            co_await NextFrame();
            waited += Time::RealDelta();
        }
        if (adid->empty()) TundrelLog::LogError(Tag, fmt::format("ADID fetch timed out after {} seconds", timeout));
    }
    Tundrel::Event("OnSdkInitializedEvent", -1);
    OnPentraxAdsSdkInitializedEvent().Raise();
}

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
    co_await RealSeconds(wait);
    index = index < static_cast<int>(timers.size()) - 1 ? index + 1 : 0;
    if (PostBidChain(format)) {
        PostBidRetry(format, unitId);
        co_return;
    }
    switch (format) {
    case AdFormat::Interstitial: RequestInterstitial(); break;
    case AdFormat::Rewarded: RequestRewardedAd(); break;
    case AdFormat::Banner: loadBanner(true); break;
    }
}

Json PXAdvertisementManager::Record(const std::string& unitId, std::string_view format, int cycle, const AdInfo* info,
                                    bool isUsedEcpm, const platform::AdError* error) {
    Ilrd record = info    ? Ilrd::CreateIlrd(*info, format, cycle, isUsedEcpm)
                  : error ? Ilrd::CreateError(*error, unitId, format, cycle)
                          : Ilrd::CreateIlrd(unitId, format, cycle);
    const AdFormat kind = format == PXAdFormat::RewardedAd ? AdFormat::Rewarded : AdFormat::Interstitial;
    const PostBidAdUnitManager* chain = format == PXAdFormat::Banner ? nullptr : PostBidChain(kind);
    if (const PostBidAdUnitState* unit = chain ? PostBidChain(kind)->GetUnit(unitId) : nullptr) {
        if (!unit->PostbidAdUnitName.empty()) record.adUnitName = unit->PostbidAdUnitName;
        if (error) {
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
    LogRevenue(info, format, placement, trackerId);
    OnImpressionPaid().Raise(format, info);
}

void PXAdvertisementManager::RegisterCallbacks() {
    const auto paid = [this](std::string_view format) {
        return [this, format](const std::string&, const AdInfo& info) { OnRevenuePaid(format, info); };
    };

    platform::AdListener interstitial;
    interstitial.loaded = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialLoadedEvent: " + info.networkName);
        if (PostBidChain(AdFormat::Interstitial))
            PostBidLoaded(AdFormat::Interstitial, unit, info);
        else if (unit == _interstitialAdUnit)
            _isInterstitialReady = true;
        interstitialRequestTimerIndex = 0;
        PentraxInterstitialAd::VideoAdReady(_pentraxInterstitialAd,
                                            MediationInfo(info.creativeId, info.networkName, info.placement));
        SendRecord("OnInterstitialLoadedEvent",
                   Record(unit, PXAdFormat::Interstitial, interstitialCycleId, &info, true));
        OnPentraxAdsInterstitialLoadedEvent().Raise(info.networkName);
    };
    interstitial.loadFailed = [this](const std::string& unit, const platform::AdError& error) {
        TundrelLog::Log(Tag, "OnInterstitialFailedEvent: " + error.message);
        if (unit == _interstitialAdUnit) _isInterstitialReady = false;
        if (PostBidChain(AdFormat::Interstitial)) _interstitialPostBid.status[unit] = false;
        Retry(AdFormat::Interstitial, unit);
        PentraxInterstitialAd::VideoFailedToLoad(_pentraxInterstitialAd);
        SendRecord("OnInterstitialFailedEvent",
                   Record(unit, PXAdFormat::Interstitial, interstitialCycleId, nullptr, false, &error));
        OnPentraxAdsInterstitialFailedEvent().Raise({error.mediatedNetworkErrorCode, error.message});
    };
    interstitial.displayed = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialShownEvent: " + info.networkName);
        if (unit == _interstitialAdUnit) _isInterstitialReady = false;
        if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Interstitial)) {
            chain->SetCycleStartUnit(unit);
            _interstitialPostBid.status[unit] = false;
            _interstitialPostBid.isServingPendingShow = false;
        }
        PentraxInterstitialAd::VideoShown(_pentraxInterstitialAd);
        _displayRules.OnInterstitialDisplayed(publisher::MonitoringUtils::GetInstance().GetCurrentLevel().level);
        SendRecord("OnInterstitialShownEvent",
                   Record(unit, PXAdFormat::Interstitial, interstitialCycleId, &info, true));
        OnPentraxAdsInterstitialShownEvent().Raise();
    };
    interstitial.displayFailed = [this](const std::string& unit, const platform::AdError& error, const AdInfo&) {
        TundrelLog::Log(Tag, "OnInterstitialFailedToShowEvent: " + error.message);
        if (PostBidChain(AdFormat::Interstitial)) {
            if (PostBidDisplayFailed(AdFormat::Interstitial, unit)) return;
        } else {
            _isInterstitialReady = false;
            RequestInterstitial();
        }
        PentraxInterstitialAd::VideoFailedToPlay(_pentraxInterstitialAd);
        SendRecord("OnInterstitialFailedToShowEvent",
                   Json(Record(unit, PXAdFormat::Interstitial, interstitialCycleId, nullptr, false, &error).dump()));
        OnPentraxAdsInterstitialAdShowFailedEvent().Raise();
    };
    interstitial.hidden = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialDismissedEvent: " + info.networkName);
        if (PostBidChain(AdFormat::Interstitial)) {
            PostBidHidden(AdFormat::Interstitial, unit);
        } else {
            _isInterstitialReady = false;
            RequestInterstitial();
        }
        PentraxInterstitialAd::VideoClosed(_pentraxInterstitialAd);
        SendRecord("OnInterstitialDismissedEvent", Record(unit, PXAdFormat::Interstitial, interstitialCycleId, &info));
        OnPentraxAdsInterstitialDismissedEvent().Raise();
    };
    interstitial.clicked = [this](const std::string& unit, const AdInfo& info) {
        SendRecord("OnInterstitialClickedEvent", Record(unit, PXAdFormat::Interstitial, interstitialCycleId, &info));
        OnPentraxAdsInterstitialClickedEvent().Raise();
    };
    interstitial.revenuePaid = paid(PXAdFormat::Interstitial);
    _mediation.SetListener(AdFormat::Interstitial, std::move(interstitial));

    platform::AdListener rewarded;
    rewarded.loaded = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoLoadedEvent: " + info.networkName);
        if (PostBidChain(AdFormat::Rewarded)) PostBidLoaded(AdFormat::Rewarded, unit, info);
        rewardedRequestTimerIndex = 0;
        SendRecord("OnRewardedVideoLoadedEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info, true));
        OnPentraxAdsRewardedVideoLoadedEvent().Raise(info.networkName);
    };
    rewarded.loadFailed = [this](const std::string& unit, const platform::AdError& error) {
        TundrelLog::Log(Tag, "OnRewardedVideoFailedEvent: " + error.message);
        if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Rewarded)) {
            _rewardedPostBid.status[unit] = false;
            if (chain->GetUnit(unit)) Retry(AdFormat::Rewarded, unit);
        } else {
            Retry(AdFormat::Rewarded, unit);
        }
        PentraxRewardedAd::VideoFailedToPlay(_pentraxRewardedAd);
        _pentraxRewardedAd = PentraxRewardedAd::RefreshAd();
        SendRecord("OnRewardedVideoFailedEvent",
                   Json(Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, nullptr, false, &error).dump()));
        OnPentraxAdsRewardedVideoFailedEvent().Raise(unit, error.message);
    };
    rewarded.displayed = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoShownEvent: " + info.networkName);
        _isRewardAvailable = false;
        _isRewardedResultOwed = true;
        if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Rewarded)) {
            chain->SetCycleStartUnit(unit);
            _rewardedPostBid.status[unit] = false;
            _rewardedPostBid.isServingPendingShow = false;
        }
        PentraxRewardedAd::VideoShown(_pentraxRewardedAd,
                                      MediationInfo(info.creativeId, info.networkName, info.placement));
        SendRecord("OnRewardedVideoShownEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info, true));
        OnPentraxAdsRewardedVideoShownEvent().Raise();
    };
    rewarded.rewardReceived = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoReceivedRewardEvent: " + info.networkName);
        _isRewardAvailable = true;
        if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Rewarded)) chain->SetCycleStartUnit(unit);
        SendRecord("OnRewardedVideoReceivedRewardEvent",
                   Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info));
        OnPentraxAdsRewardedVideoReceivedRewardEvent().Raise(info.networkName);
    };
    rewarded.hidden = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoClosedEvent: " + info.networkName);
        if (PostBidChain(AdFormat::Rewarded))
            PostBidHidden(AdFormat::Rewarded, unit);
        else
            RequestRewardedAd();
        if (_isRewardedResultOwed) {
            _isRewardedResultOwed = false;
            const PXRewardedAdResult result =
                _isRewardAvailable ? PXRewardedAdResult::Finished : PXRewardedAdResult::Skipped;
            _isRewardAvailable = false;
            if (result == PXRewardedAdResult::Skipped) {
                PentraxRewardedAd::VideoSkipped(_pentraxRewardedAd);
                _pentraxRewardedAd = PentraxRewardedAd::RefreshAd();
            }
            if (rewardedAdResultCallback) rewardedAdResultCallback(result);
        }
        SendRecord("OnRewardedVideoClosedEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info));
        OnPentraxAdsRewardedVideoClosedEvent().Raise();
    };
    rewarded.displayFailed = [this](const std::string& unit, const platform::AdError& error, const AdInfo&) {
        TundrelLog::Log(Tag, "OnRewardedVideoFailedToPlayEvent: " + error.message);
        if (!PostBidChain(AdFormat::Rewarded))
            RequestRewardedAd();
        else if (PostBidDisplayFailed(AdFormat::Rewarded, unit))
            return;
        _isRewardedResultOwed = false;
        if (rewardedAdResultCallback) rewardedAdResultCallback(PXRewardedAdResult::Failed);
        SendRecord("OnRewardedVideoFailedToPlayEvent",
                   Json(Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, nullptr, false, &error).dump()));
        OnPentraxAdsRewardedVideoFailedToPlayEvent().Raise();
    };
    rewarded.clicked = [this](const std::string& unit, const AdInfo& info) {
        SendRecord("OnRewardedVideoClickedEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info));
        OnPentraxAdsRewardedVideoClickedEvent().Raise();
    };
    rewarded.revenuePaid = paid(PXAdFormat::RewardedAd);
    _mediation.SetListener(AdFormat::Rewarded, std::move(rewarded));

    platform::AdListener banner;
    banner.loaded = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnAdLoadedEvent: " + info.networkName);
        bannerRequestTimerIndex = 0;
        SendRecord("OnAdLoadedEvent", Record(unit, PXAdFormat::Banner, bannerAdCycleId, &info));
        OnPentraxAdsAdLoadedEvent().Raise();
        if (_isBannerAutoShowEnabled) showBanner();
    };
    banner.loadFailed = [this](const std::string& unit, const platform::AdError& error) {
        TundrelLog::Log(Tag, "OnAdFailedEvent: " + error.message);
        Retry(AdFormat::Banner, unit);
        SendRecord("OnAdFailedEvent",
                   Json(Record(unit, PXAdFormat::Banner, bannerAdCycleId, nullptr, false, &error).dump()));
        OnPentraxAdsAdFailedEvent().Raise(error.message);
    };
    banner.clicked = [this](const std::string& unit, const AdInfo& info) {
        SendRecord("OnAdClickedEvent", Record(unit, PXAdFormat::Banner, bannerAdCycleId, &info));
        OnPentraxAdsAdClickedEvent().Raise();
    };
    banner.revenuePaid = paid(PXAdFormat::Banner);
    _mediation.SetListener(AdFormat::Banner, std::move(banner));
}

void PXAdvertisementManager::RequestInterstitial(std::string unitId) {
    PostBidAdUnitManager* chain = PostBidChain(AdFormat::Interstitial);
    if (!chain) {
        unitId = _interstitialAdUnit;
        ++interstitialCycleId;
    } else if (const PostBidAdUnitState* unit = chain->GetUnit(unitId)) {
        if (unit->Index == 0) ++interstitialCycleId;
    } else if (const PostBidAdUnitState* first = chain->GetFirstUnit()) {
        unitId = first->Id;
    } else {
        return;
    }
    TundrelLog::Log(Tag, "RequestInterstitial: " + unitId);
    _pentraxInterstitialAd = PentraxInterstitialAd::RefreshAd();
    SendRecord("OnInterstitialRequested", Record(unitId, PXAdFormat::Interstitial, interstitialCycleId, nullptr));
    const auto load = [this](const std::string& id) { _mediation.Load(AdFormat::Interstitial, id); };
    if (chain)
        chain->LoadWithEcpmFloor(unitId, load);
    else
        load(unitId);
}

void PXAdvertisementManager::RequestRewardedAd(std::string unitId) {
    PostBidAdUnitManager* chain = PostBidChain(AdFormat::Rewarded);
    if (!chain) {
        unitId = _rewardedVideoAdUnit;
        ++rewardedAdCycleId;
    } else if (unitId.empty()) {
        const PostBidAdUnitState* first = chain->GetFirstUnit();
        if (!first) return;
        unitId = first->Id;
    }
    if (chain && chain->IsFirstUnit(unitId)) ++rewardedAdCycleId;
    TundrelLog::Log(Tag, "RequestRewardedAd: " + unitId);
    _pentraxRewardedAd = PentraxRewardedAd::RefreshAd();
    SendRecord("OnRewardedRequested", Record(unitId, PXAdFormat::RewardedAd, rewardedAdCycleId, nullptr));
    const auto load = [this](const std::string& id) { _mediation.Load(AdFormat::Rewarded, id); };
    if (chain)
        chain->LoadWithEcpmFloor(unitId, load);
    else
        load(unitId);
}

void PXAdvertisementManager::RequestBanner() {
    TundrelLog::Log(Tag, "RequestBanner");
    ++bannerAdCycleId;
    SendRecord("OnBannerRequested", Record(_bannerAdUnit, PXAdFormat::Banner, bannerAdCycleId, nullptr));
    _mediation.Load(AdFormat::Banner, _bannerAdUnit);
}

bool PXAdvertisementManager::isInterstitialReady() {
    std::string unit = _interstitialAdUnit;
    bool isReady = _isInterstitialReady;
    if (PostBidChain(AdFormat::Interstitial)) {
        unit = PostBidReadyUnit(AdFormat::Interstitial);
        isReady = !unit.empty();
    }
    Ilrd record;
    record.adUnitId = unit;
    record.isReadyToShow = isReady;
    record.cycleId = interstitialCycleId;
    SendRecord("OnInterstitialUserShowCall", record.ToJson());
    return isReady;
}

void PXAdvertisementManager::showInterstitial(const std::string& source) {
    PentraxInterstitialAd::ShowCalled(_pentraxInterstitialAd, source);
    _showPlacement = source;
    std::string unit = _interstitialAdUnit;
    if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Interstitial)) {
        unit = PostBidReadyUnit(AdFormat::Interstitial);
        if (unit.empty()) return;
        TundrelLog::Log(Tag, fmt::format("showInterstitial, unit[{}]", chain->GetUnit(unit)->Index));
    }
    _mediation.Show(AdFormat::Interstitial, unit, source);
}

bool PXAdvertisementManager::isRewardedVideoAvailable() {
    if (!_isMediationInitialized) {
        NotInitialized();
        return false;
    }
    if (PostBidChain(AdFormat::Rewarded)) return !PostBidReadyUnit(AdFormat::Rewarded).empty();
    return _mediation.IsReady(AdFormat::Rewarded, _rewardedVideoAdUnit);
}

void PXAdvertisementManager::showRewardedVideo(const std::string& category, const std::string& source,
                                               const std::string& item) {
    if (!_isMediationInitialized) {
        NotInitialized();
        return;
    }
    PentraxRewardedAd::ShowTapped(_pentraxRewardedAd, category, source, item);
    _showPlacement = source;
    if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Rewarded)) {
        const std::string unit = PostBidReadyUnit(AdFormat::Rewarded);
        if (unit.empty()) return;
        TundrelLog::Log(Tag, fmt::format("showRewardedVideo, unit[{}]", chain->GetUnit(unit)->Index));
        _mediation.Show(AdFormat::Rewarded, unit, source);
    } else if (_mediation.IsReady(AdFormat::Rewarded, _rewardedVideoAdUnit)) {
        _mediation.Show(AdFormat::Rewarded, _rewardedVideoAdUnit, source);
    }
}

void PXAdvertisementManager::loadBanner(bool autoShow) {
    if (!_isMediationInitialized) {
        NotInitialized();
        return;
    }
    BannerRoutine();
    _isBannerAutoShowEnabled = autoShow;
}

Task<> PXAdvertisementManager::BannerRoutine() {
    if (Time::UtcMilliseconds() - _mediationInitializeTime <= 2000) co_await RealSeconds(2);
    RequestBanner();
}

void PXAdvertisementManager::showBanner() {
    _mediation.ShowBanner(_bannerAdUnit);
}

void PXAdvertisementManager::hideBanner() {
    _mediation.HideBanner(_bannerAdUnit);
}

void PXAdvertisementManager::destroyBanner() {
    _mediation.DestroyBanner(_bannerAdUnit);
}

float PXAdvertisementManager::GetBannerHeight() {
    if (!_isMediationInitialized) {
        NotInitialized();
        return -1;
    }
    return _mediation.BannerHeight();
}

}  // namespace ads
