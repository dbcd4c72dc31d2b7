// The wrapper's banner: its request after a header bid, its placement and what mediation reports of it.
#include "ads/wrapper/px_ad_reports.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/tundrel.h"

namespace ads {
namespace {

using platform::AdFormat;
using platform::AdInfo;
using publisher::Tundrel;
using publisher::TundrelLog;

// The bid is asked for at this size whether or not the adaptive banner is on.
constexpr int BannerBidWidth = 320, BannerBidHeight = 50;

}  // namespace

using namespace px;

// Counts the cycle up first, so that this request's record and the callbacks that answer it carry
// the new number. Without a bid slot the load starts at once. With one, each request asks for a
// fresh bid and the load starts from the answer.
void PXAdvertisementManager::RequestBanner() {
    TundrelLog::Log(Tag, "RequestBanner");
    ++bannerAdCycleId;
    SendRecord("OnBannerRequested", Record(_bannerAdUnit, PXAdFormat::Banner, bannerAdCycleId, nullptr));
    ReportRequest(_bannerAdUnit);
    if (_headerBiddingBannerSlotId.empty()) return CreateMediationBannerAd();
    platform::AdHeaderBidding().RequestBid(
        _headerBiddingBannerSlotId, BannerBidWidth, BannerBidHeight,
        [this, alive = Lifetime(this)](bool isAnswer, std::string dataOrError) {
            // The answer can arrive after `Reset` has ended the instance, so nothing of it may be
            // touched before this check.
            if (!alive.IsAlive()) return;
            TundrelLog::Log(BidTag, fmt::format("Banner {}: {}", isAnswer ? "success" : "failed", dataOrError));
            // The bid must be in place before the load starts. A failed bid is handed over too,
            // under its own key, and the banner loads either way.
            _mediation.SetLocalExtraParameter(AdFormat::Banner, _bannerAdUnit,
                                              isAnswer ? "header_bid_ad_response" : "header_bid_ad_error", dataOrError);
            CreateMediationBannerAd();
        });
}

void PXAdvertisementManager::CreateMediationBannerAd() {
    _mediation.Load(AdFormat::Banner, _bannerAdUnit);
    _mediation.SetBannerPlacement(_bannerAdUnit, "MY_BANNER_PLACEMENT");
    _mediation.SetAdUnitExtraParameter(AdFormat::Banner, _bannerAdUnit, "adaptive_banner",
                                       _isAdaptiveBannerEnabled ? "True" : "False");
}

void PXAdvertisementManager::loadBanner(bool autoShow) {
    if (!_isMediationInitialized) {
        NotInitialized();
        return;
    }
    // `autoShow` is only read when a load succeeds, so the latest call also decides for a banner
    // already on its way.
    BannerRoutine();
    _isBannerAutoShowEnabled = autoShow;
}

Task<> PXAdvertisementManager::BannerRoutine() {
    // Within two seconds of `_mediationInitializeTime` the full two seconds are waited, not the
    // remainder: a call 1500 ms after it requests at about 3500 ms, a call at 2001 ms requests at
    // once.
    if (Time::UtcMilliseconds() - _mediationInitializeTime <= 2000) co_await RealSeconds(2);
    RequestBanner();
    // An empty colour, or one that does not parse, leaves the banner's background as it is.
    if (const auto color = _bannerBackgroundColor.empty() ? std::nullopt : Color::Parse(_bannerBackgroundColor))
        _mediation.SetBannerBackgroundColor(_bannerAdUnit, *color);
}

void PXAdvertisementManager::SetBannerBackground(const std::string& backgroundColor) {
    // Only stored here. `BannerRoutine` applies it the next time it runs.
    _bannerBackgroundColor = backgroundColor;
}

void PXAdvertisementManager::SetAdaptiveBannerEnabled(bool isAdaptiveBannerEnabled) {
    _isAdaptiveBannerEnabled = isAdaptiveBannerEnabled;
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
        // A negative height means that mediation has not started, so callers must check for it
        // before they lay anything out.
        return -1;
    }
    return _mediation.BannerHeight();
}

void PXAdvertisementManager::RegisterBannerCallbacks() {
    platform::AdListener banner;
    banner.loaded = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnAdLoadedEvent: " + info.networkName);
        // A success starts the waits over: with the default list, the next failure waits 2 seconds
        // again, however far the earlier failures had climbed.
        bannerRequestTimerIndex = 0;
        SendRecord("OnAdLoadedEvent", Record(unit, PXAdFormat::Banner, bannerAdCycleId, &info));
        ReportLoaded(unit, {}, info, publisher::QVAdFormat::Banner);
        OnPentraxAdsAdLoadedEvent().Raise();
        // Runs for each load that succeeds, so a banner hidden by the game is shown again by a
        // later load while auto-show is on.
        if (_isBannerAutoShowEnabled) showBanner();
        Tundrel::ResetSoundWithDelay();
    };
    banner.loadFailed = [this](const std::string& unit, const platform::AdError& error) {
        TundrelLog::Log(Tag, "OnAdFailedEvent: " + error.message);
        Retry(AdFormat::Banner, unit);
        // This record is passed on as a Json built from its dumped text, where the other banner
        // callbacks pass the record itself.
        SendRecord("OnAdFailedEvent",
                   Json(Record(unit, PXAdFormat::Banner, bannerAdCycleId, nullptr, false, &error).dump()));
        ReportLoadFailed({}, error);
        OnPentraxAdsAdFailedEvent().Raise(error.message);
    };
    banner.clicked = [this](const std::string& unit, const AdInfo& info) {
        SendRecord("OnAdClickedEvent", Record(unit, PXAdFormat::Banner, bannerAdCycleId, &info));
        ReportClick({}, info);
        OnPentraxAdsAdClickedEvent().Raise();
    };
    banner.expanded = [this](const std::string& unit, const AdInfo& info) {
        SendRecord("OnAdExpandedEvent", Record(unit, PXAdFormat::Banner, bannerAdCycleId, &info));
        OnPentraxAdsAdExpandedEvent().Raise(info.networkName);
    };
    banner.collapsed = [this](const std::string& unit, const AdInfo& info) {
        SendRecord("OnAdCollapsedEvent", Record(unit, PXAdFormat::Banner, bannerAdCycleId, &info));
        OnPentraxAdsAdCollapsedEvent().Raise(info.networkName);
    };
    banner.revenuePaid = [this](const std::string&, const AdInfo& info) { OnRevenuePaid(PXAdFormat::Banner, info); };
    _mediation.SetListener(AdFormat::Banner, std::move(banner));
}

}  // namespace ads
