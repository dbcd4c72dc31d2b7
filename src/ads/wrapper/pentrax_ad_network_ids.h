#pragma once

#include <string>

namespace ads {

/// The wrapper's unit ids. The plain units are the local ones of this build; the network key belongs to the build
/// settings of a phone build and stays empty here. Slots the build did not fill hold a placeholder, which never loads.
struct PentraxAdNetworkIDs {
    static inline const std::string AppKey;
    static inline const std::string BannerAdUnitAndroid = "4c1a7e0b92d35f68";
    static inline const std::string InterstitialAdUnitAndroid = "9e2d4b61a07c83f5";
    static inline const std::string RewardedAdUnitAndroid = "d7f03c8e5b1a2964";
    static inline const std::string HeaderBiddingAppIdAndroid;
    static inline const std::string HeaderBiddingBannerSlotIdAndroid;
    static inline const std::string HeaderBiddingInterstitialVideoSlotIdAndroid;
    static inline const std::string HeaderBiddingRewardedVideoSlotIdAndroid;

    /// The post-bid chains' units: a phone build fills them from its build settings.
    static inline std::string PostbidInterstitialAndroidAdunitA = "[TEMP_VORNETH_PostbidInterstitialAndroidAdunitA]";
    static inline std::string PostbidInterstitialAndroidAdunitB = "[TEMP_VORNETH_PostbidInterstitialAndroidAdunitB]";
    static inline std::string PostbidInterstitialAndroidAdunitC = "[TEMP_VORNETH_PostbidInterstitialAndroidAdunitC]";
    static inline std::string PostbidRewardedAndroidAdunitA = "[TEMP_VORNETH_PostbidRewardedAndroidAdunitA]";
    static inline std::string PostbidRewardedAndroidAdunitB = "[TEMP_VORNETH_PostbidRewardedAndroidAdunitB]";
    static inline std::string PostbidRewardedAndroidAdunitC = "[TEMP_VORNETH_PostbidRewardedAndroidAdunitC]";

    static std::string Placeholder(const std::string& field) { return "[TEMP_VORNETH_" + field + "]"; }
};

}  // namespace ads
