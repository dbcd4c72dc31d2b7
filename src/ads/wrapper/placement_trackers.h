#pragma once

#include "ads/wrapper/prelude.h"

#include <string>

namespace ads {

/// The game's placement of one interstitial under an id of its own, and the placement events of its steps. The
/// wrapper keeps one current tracker and starts a new one at every request. Sources are their serialisation names,
/// such as "level_complete" or "other".
struct PentraxInterstitialAd {
    struct InterstitialAdEventType {
        static constexpr std::string_view TypeShowCalled = "ad_placement_interstitial_ad_show_called";
        static constexpr std::string_view ShowFailed = "ad_placement_interstitial_ad_show_failed";
        static constexpr std::string_view Closed = "ad_placement_interstitial_ad_closed";
        static constexpr std::string_view TypeImpression = "ad_placement_interstitial_ad_impression";
    };
    enum InterstitialAdResult { Success = 0, LoadFailed = 1, ShowFailed = 2 };
    enum class InterstitialAdSource { InLevel, LevelComplete, LevelFail, Restart, InMeta, InSideLoop, Other };

    std::string _source;
    std::string adUuid;
    std::string mediation_info;
    std::string _eventType;
    int _result = -1;

    static PentraxInterstitialAd RefreshAd();
    static void ShowCalled(PentraxInterstitialAd& ad, const std::string& source);
    static void VideoAdReady(PentraxInterstitialAd& ad, const std::string& mediationInfo);
    static void VideoFailedToLoad(PentraxInterstitialAd& ad);
    static void VideoShown(PentraxInterstitialAd& ad);
    static void VideoFailedToPlay(PentraxInterstitialAd& ad);
    static void VideoClosed(PentraxInterstitialAd& ad);
    static void Impression(PentraxInterstitialAd& ad);
    std::string ToString() const;
    void Fire() const;
};

/// The same for a rewarded advertisement, with its category, source and item.
struct PentraxRewardedAd {
    struct RewardedAdEventType {
        static constexpr std::string_view Tapped = "ad_placement_rewarded_ad_tapped";
        static constexpr std::string_view ShowFailed = "ad_placement_rewarded_ad_show_failed";
        static constexpr std::string_view Skipped = "ad_placement_rewarded_ad_skipped";
        static constexpr std::string_view TypeImpression = "ad_placement_rewarded_ad_impression";
    };
    enum RewardedAdResult { Success = 0, LoadFailed = 1, ShowFailed = 2 };
    enum class RewardedAdCategory { Upgrade, Cosmetic, Booster, Income, Gatcha, Level, Other };
    enum class RewardedAdSource { NormalLevel, Shop, SpecialLevel, Meta, IapStore, LiveEvent, Other };

    std::string _category;
    std::string _source;
    std::string _item;
    std::string adUuid;
    std::string mediation_info;
    std::string _eventType;
    int _result = -1;

    static PentraxRewardedAd RefreshAd();
    static void ShowTapped(PentraxRewardedAd& ad, const std::string& category, const std::string& source,
                           const std::string& item);
    static void VideoShown(PentraxRewardedAd& ad, const std::string& mediationInfo);
    static void VideoFailedToPlay(PentraxRewardedAd& ad);
    static void VideoSkipped(PentraxRewardedAd& ad);
    static void Impression(PentraxRewardedAd& ad);
    std::string ToString() const;
    void Fire() const;
};

/// The name under which a placement travels, such as "level_complete".
std::string GetEnumMemberValue(PentraxInterstitialAd::InterstitialAdSource source);
std::string GetEnumMemberValue(PentraxRewardedAd::RewardedAdCategory category);
std::string GetEnumMemberValue(PentraxRewardedAd::RewardedAdSource source);

/// Creative id, network name and placement, as trackers keep them.
std::string MediationInfo(const std::string& creativeId, const std::string& networkName, const std::string& placement);

}  // namespace ads
