#pragma once

#include "ads/wrapper/display_rules.h"
#include "ads/wrapper/mediation_compat_events.h"
#include "ads/wrapper/placement_trackers.h"
#include "ads/wrapper/post_bid.h"
#include "ads/wrapper/prelude.h"
#include "ads/wrapper/rate_us.h"
#include "engine/core/json.h"
#include "platform/mediation.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ads {

enum class PXRewardedAdResult { Failed = 0, Skipped = 1, Finished = 2 };

struct AdInitConfig {
    bool loadInterstitial = true;
    bool loadRewarded = true;
    bool loadBanner = false;
};

struct PXAdFormat {
    static constexpr std::string_view Interstitial = "Fullscreen";
    static constexpr std::string_view RewardedAd = "Rewarded Video";
    static constexpr std::string_view Banner = "Banner";
};

struct BidFloorSlot;

/// The publisher's ad wrapper: keeps each format loaded through the mediation, retries failed loads after growing
/// waits, shows ads for the game's ads manager and hands rewarded results back. One instance lives for the process;
/// main thread only.
class PXAdvertisementManager : public Owner {
public:
    static PXAdvertisementManager& Instance();
    /// Ends the instance and its revenue store, for a game that starts over in the same process.
    static void Reset();

    static Event<>& OnPentraxAdsSdkInitializedEvent();
    static Event<>& OnPentraxAdsAdLoadedEvent();
    static Event<const std::string&>& OnPentraxAdsAdFailedEvent();
    static Event<>& OnPentraxAdsAdClickedEvent();
    static Event<const std::string&>& OnPentraxAdsAdExpandedEvent();
    static Event<const std::string&>& OnPentraxAdsAdCollapsedEvent();
    static Event<const std::string&>& OnPentraxAdsInterstitialLoadedEvent();
    static Event<const MediationCompatError&>& OnPentraxAdsInterstitialFailedEvent();
    static Event<>& OnPentraxAdsInterstitialDismissedEvent();
    static Event<>& OnPentraxAdsInterstitialShownEvent();
    static Event<>& OnPentraxAdsInterstitialAdShowFailedEvent();
    static Event<>& OnPentraxAdsInterstitialClickedEvent();
    static Event<const std::string&>& OnPentraxAdsRewardedVideoLoadedEvent();
    static Event<const std::string&, const std::string&>& OnPentraxAdsRewardedVideoFailedEvent();
    static Event<>& OnPentraxAdsRewardedVideoShownEvent();
    static Event<>& OnPentraxAdsRewardedVideoClickedEvent();
    static Event<>& OnPentraxAdsRewardedVideoFailedToPlayEvent();
    static Event<const std::string&>& OnPentraxAdsRewardedVideoReceivedRewardEvent();
    static Event<>& OnPentraxAdsRewardedVideoClosedEvent();
    /// Offered for the game's ads manager; the mediation reports neither, so neither is ever raised.
    static Event<const std::string&>& OnPentraxAdsInterstitialExpiredEvent();
    static Event<const std::string&>& OnPentraxAdsRewardedVideoLeavingApplicationEvent();
    /// The analytics adapter reported itself initialised.
    static Event<>& OnAnalyticsInitialized();
    /// Raised on the main thread for each paid impression: format name and the impression's information.
    static Event<std::string_view, const platform::AdInfo&>& OnImpressionPaid();

    /// Starts keeping the CCPA and GDPR answers, so that those given before mediation starts reach it when it does.
    static void KeepConsentAnswers();

    PXAdvertisementManager();
    ~PXAdvertisementManager() override;

    void init(bool isDebugEnabled);
    void Init(std::optional<AdInitConfig> config);
    void InitInternal();
    /// Runs on the first frame after `Init`; a second call or ads disabled by the backend changes nothing.
    void InitMediation(const std::string& message);

    std::function<void(PXRewardedAdResult)> rewardedAdResultCallback;

    bool isInterstitialReady();
    void showInterstitial(const std::string& source);
    bool isRewardedVideoAvailable();
    void showRewardedVideo(const std::string& category, const std::string& source, const std::string& item);
    void loadBanner(bool autoShow);
    void showBanner();
    void hideBanner();
    void destroyBanner();
    /// For the next banner request: an HTML colour such as "#ffffff" behind the banner, and the adaptive size.
    void SetBannerBackground(const std::string& backgroundColor);
    void SetAdaptiveBannerEnabled(bool isAdaptiveBannerEnabled);
    float GetBannerHeight();

    bool IsMediationInitialized() const { return _isMediationInitialized; }
    const std::vector<int>& RetryWaits() const { return timers; }
    /// The wait in seconds that the next failed load of the format starts.
    int NextRetryWait(platform::AdFormat format) const;

    int interstitialCycleId = 0;
    int rewardedAdCycleId = 0;
    int bannerAdCycleId = 0;

    static constexpr std::string_view NotInitializedError =
        "PXAdvertisementManager is not initialized properly! Please make sure that you registered "
        "OnSdkInitializedEvent event";

    /// The wrapper's own display rules, which the game does not consult.
    AdShowResult ShouldShowInterstitial() { return _displayRules.ShouldShowInterstitial(); }
    AdShowResult ShouldShowBanner() { return _displayRules.ShouldShowBanner(); }
    bool IsTimerReady(float realTimeSinceStartup) { return _displayRules.IsTimerReady(realTimeSinceStartup); }
    /// The wrapper's rate-us prompt, off unless enabled before it starts.
    RateUs& RateUsRules() { return _rateUs; }

    /// The format's post-bid chain while it runs one, else null.
    PostBidAdUnitManager* PostBidChain(platform::AdFormat format);
    /// True while the format loads and shows its High, Mid and Normal units.
    bool IsBidFloorActive(platform::AdFormat format) const;
    bool IsBidFloorTestFlowEnabled() const { return _isBidFloorTestFlowEnabled; }

private:
    class Channel;
    /// A full-screen format's way to its units, for one step.
    Channel ChannelOf(platform::AdFormat format);

    /// A full-screen format's chain, with the show that waits for one of its units to load.
    struct PostBidFormat {
        std::unique_ptr<PostBidAdUnitManager> manager;
        bool isShowPending = false;
        std::string pendingUnit;
        bool isServingPendingShow = false;  ///< The ad on its way was shown for a pending show.
    };

    /// An empty id asks for the plain unit, or in a chain for the first unit of the current cycle.
    void RequestInterstitial(std::string unitId = {});
    void RequestRewardedAd(std::string unitId = {});
    void Request(platform::AdFormat format, const std::string& unitId);
    /// The first request of a format with a header-bidding slot asks for a bid first and hands it to the load.
    void LoadAfterHeaderBid(platform::AdFormat format, const std::string& unitId, bool& isFirstRequest,
                            const std::string& slotId);
    void RequestBanner();
    void CreateMediationBannerAd();
    /// An empty id retries the plain unit.
    Task<> Retry(platform::AdFormat format, std::string unitId);
    PostBidFormat& PostBid(platform::AdFormat format);
    void SetUpPostBid();
    /// Once mediation has started, the units of a chain or of the bid floor retry only through the wrapper.
    void PrepareUnitStatus();
    void PrepareUnitStatus(platform::AdFormat format, const std::vector<std::string>& units, std::string_view tag);
    std::map<std::string, bool>& UnitStatus(platform::AdFormat format);

    void ReadBidFloorUnits();
    void ValidateBidFloorTestIds(std::span<const BidFloorSlot> slots);
    bool IsIntBidFloorAdUnitIdsOk() const;
    bool IsRwBidFloorAdUnitIdsOk() const;
    std::vector<std::string> BidFloorUnits(platform::AdFormat format) const;
    /// The first waiting unit of High and Mid, else Normal.
    std::string BidFloorBestUnit(platform::AdFormat format);
    /// The unit a retry asks for after a failure of `unitId`.
    std::string BidFloorRetryUnit(platform::AdFormat format, const std::string& unitId) const;
    void BidFloorLoaded(platform::AdFormat format, const std::string& unitId);
    /// A unit that was shown or failed: the next request starts from High, or Mid after High failed to show.
    void BidFloorRefill(platform::AdFormat format, const std::string& unitId, bool isDisplayFailure);

    void InitAnalytics();
    void OnAnalyticsReady();
    void SetSegmentTargeting();
    void PostBidLoaded(platform::AdFormat format, const std::string& unitId, const platform::AdInfo& info);
    void PostBidRetry(platform::AdFormat format, const std::string& unitId);
    std::string PostBidReadyUnit(platform::AdFormat format);
    void ShowUnit(platform::AdFormat format, const std::string& unitId);
    /// True when the failure was answered by another show, so no failure is reported yet.
    bool PostBidDisplayFailed(platform::AdFormat format, const std::string& unitId);
    void PostBidHidden(platform::AdFormat format, const std::string& unitId);
    Task<> BannerRoutine();
    Task<> FirstLoad();
    Task<> AttributionUserId();
    Task<> InitEvents();
    void OnMediationInitialized();
    void PassOnConsent();
    void RegisterCallbacks();
    void RegisterInterstitialCallbacks();
    void RegisterRewardedCallbacks();
    void RegisterBannerCallbacks();
    void SendRecord(const std::string& type, Json record) const;
    void OnRevenuePaid(std::string_view format, const platform::AdInfo& info);
    /// The step's record: from the ad's information (its eCPM in place of its revenue when `isUsedEcpm`), from a
    /// failure's error, or only the unit's.
    Json Record(const std::string& unitId, std::string_view format, int cycle, const platform::AdInfo* info,
                bool isUsedEcpm = false, const platform::AdError* error = nullptr);
    int& TimerIndex(platform::AdFormat format);

    platform::Mediation& _mediation;
    AdInitConfig _adInitConfig;
    std::string _appKey;
    std::string _interstitialAdUnit, _interstitialHighAdUnit, _interstitialMidAdUnit, _interstitialNormalAdUnit;
    std::string _rewardedVideoAdUnit, _rewardedVideoHighAdUnit, _rewardedVideoMidAdUnit, _rewardedVideoNormalAdUnit;
    std::string _bannerAdUnit;
    std::string _bannerBackgroundColor;
    bool _isAdaptiveBannerEnabled = false;
    bool _isBidFloorEnabled = false;
    bool _isBidFloorIntEnabled = false;
    bool _isBidFloorRwEnabled = false;
    bool _isBidFloorTestFlowEnabled = false;
    std::string _headerBiddingAppId, _headerBiddingBannerSlotId, _headerBiddingInterstitialVideoSlotId,
        _headerBiddingRewardedVideoSlotId;
    bool isFirstVideoInterstitialRequest = true;
    bool isFirstRewardedVideoRequest = true;
    std::map<std::string, bool> _interstitialAdUnitIdStatus;  ///< By bid-floor or chain unit: a loaded ad waits.
    std::map<std::string, bool> _rewardedAdUnitIdStatus;
    std::vector<int> timers;
    const std::vector<std::string> defaultTimerList{"2", "4", "8", "16"};
    int bannerRequestTimerIndex = 0;
    int interstitialRequestTimerIndex = 0;
    int rewardedRequestTimerIndex = 0;
    bool _isInterstitialReady = false;
    bool _isRewardAvailable = false;
    /// A rewarded ad was displayed and its result is still owed: one show pays at most once.
    bool _isRewardedResultOwed = false;
    bool _isBannerAutoShowEnabled = true;
    bool _isMediationInitialized = false;
    bool _hasInitMediationStarted = false;
    bool _isInitialized = false;
    std::int64_t _mediationInitializeTime = 0;
    DisplayRules _displayRules;
    RateUs _rateUs;
    PentraxInterstitialAd _pentraxInterstitialAd;
    PentraxRewardedAd _pentraxRewardedAd;
    PostBidFormat _interstitialPostBid;
    PostBidFormat _rewardedPostBid;
    std::string _showPlacement;  ///< Of the last full-screen show, for a show that waits for a load.
};

}  // namespace ads
