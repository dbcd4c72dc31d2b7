/*
 * Holds the ad identifiers of the build as static strings, grouped by scheme and platform, and a
 * helper that forms the marker text of an unfilled slot. The members are inline, so the header can
 * be included in many places while the program keeps a single copy of each. The const members are
 * fixed when the program is built. The others can be assigned while it runs, and a new value is
 * then seen by all code that reads the member afterwards.
 */
#pragma once

#include <string>

namespace ads {

/// The wrapper's build-time ids. The plain units are the local ones of this build; the network key and the ad
/// network's application ids belong to the build settings of a phone build and stay empty here. The header-bidding
/// and bid-floor rows are empty, so neither scheme starts; a phone build fills them from its build settings. Slots
/// the build did not fill hold a placeholder, which never loads. This system reads the key and the Android rows.
struct PentraxAdNetworkIDs {
    // Being const, the key cannot be supplied at run time; it has to be written here as an
    // initializer.
    static inline const std::string AppKey;

    // These six units are const on both platforms, unlike the groups below, where the Android rows
    // can be changed. Each format has one unit per platform, and the two must not be swapped.
    static inline const std::string BannerAdUnitIos = "b83e16c05a9f2d47";
    static inline const std::string InterstitialAdUnitIos = "61f9a2d4c08e3b75";
    static inline const std::string RewardedAdUnitIos = "a5c7e09b3d1f8264";
    static inline const std::string BannerAdUnitAndroid = "4c1a7e0b92d35f68";
    static inline const std::string InterstitialAdUnitAndroid = "9e2d4b61a07c83f5";
    static inline const std::string RewardedAdUnitAndroid = "d7f03c8e5b1a2964";

    static inline const std::string AdNetworkAppIdIos;
    static inline const std::string AdNetworkAppIdAndroid;

    static inline const std::string HeaderBiddingAppIdIos;
    static inline const std::string HeaderBiddingBannerSlotIdIos;
    static inline const std::string HeaderBiddingInterstitialVideoSlotIdIos;
    static inline const std::string HeaderBiddingRewardedVideoSlotIdIos;
    // From here the Android slots are not const, so startup code may fill them. An assignment has
    // to come before the code that reads the slot, since a copy taken earlier keeps the old value.
    // No lock guards these strings, so writing one while another thread reads it is a data race.
    static inline std::string HeaderBiddingAppIdAndroid;
    static inline std::string HeaderBiddingBannerSlotIdAndroid;
    static inline std::string HeaderBiddingInterstitialVideoSlotIdAndroid;
    static inline std::string HeaderBiddingRewardedVideoSlotIdAndroid;

    // Interstitial and rewarded ads each have a high, a mid and a normal unit per platform. The
    // banner has no such rows.
    static inline const std::string InterstitialHighAdUnitIos;
    static inline const std::string InterstitialMidAdUnitIos;
    static inline const std::string InterstitialNormalAdUnitIos;
    static inline std::string InterstitialHighAdUnitAndroid;
    static inline std::string InterstitialMidAdUnitAndroid;
    static inline std::string InterstitialNormalAdUnitAndroid;
    static inline const std::string RewardedHighAdUnitIos;
    static inline const std::string RewardedMidAdUnitIos;
    static inline const std::string RewardedNormalAdUnitIos;
    static inline std::string RewardedHighAdUnitAndroid;
    static inline std::string RewardedMidAdUnitAndroid;
    static inline std::string RewardedNormalAdUnitAndroid;

    // The test units repeat the same layout in members of their own, so filling one set leaves the
    // other unchanged. Code that switches between them has to choose the member by name.
    static inline const std::string TestInterstitialHighAdUnitIos;
    static inline const std::string TestInterstitialMidAdUnitIos;
    static inline const std::string TestInterstitialNormalAdUnitIos;
    static inline std::string TestInterstitialHighAdUnitAndroid;
    static inline std::string TestInterstitialMidAdUnitAndroid;
    static inline std::string TestInterstitialNormalAdUnitAndroid;
    static inline const std::string TestRewardedHighAdUnitIos;
    static inline const std::string TestRewardedMidAdUnitIos;
    static inline const std::string TestRewardedNormalAdUnitIos;
    static inline std::string TestRewardedHighAdUnitAndroid;
    static inline std::string TestRewardedMidAdUnitAndroid;
    static inline std::string TestRewardedNormalAdUnitAndroid;

    // Each marker contains the name of its own member. If a member is renamed, its text must
    // change with it, or a comparison with Placeholder() for the new name no longer matches.
    static inline const std::string PostbidInterstitialIosAdunitA = "[TEMP_VORNETH_PostbidInterstitialIosAdunitA]";
    static inline const std::string PostbidInterstitialIosAdunitB = "[TEMP_VORNETH_PostbidInterstitialIosAdunitB]";
    static inline const std::string PostbidInterstitialIosAdunitC = "[TEMP_VORNETH_PostbidInterstitialIosAdunitC]";
    static inline std::string PostbidInterstitialAndroidAdunitA = "[TEMP_VORNETH_PostbidInterstitialAndroidAdunitA]";
    static inline std::string PostbidInterstitialAndroidAdunitB = "[TEMP_VORNETH_PostbidInterstitialAndroidAdunitB]";
    static inline std::string PostbidInterstitialAndroidAdunitC = "[TEMP_VORNETH_PostbidInterstitialAndroidAdunitC]";
    static inline const std::string PostbidRewardedIosAdunitA = "[TEMP_VORNETH_PostbidRewardedIosAdunitA]";
    static inline const std::string PostbidRewardedIosAdunitB = "[TEMP_VORNETH_PostbidRewardedIosAdunitB]";
    static inline const std::string PostbidRewardedIosAdunitC = "[TEMP_VORNETH_PostbidRewardedIosAdunitC]";
    static inline std::string PostbidRewardedAndroidAdunitA = "[TEMP_VORNETH_PostbidRewardedAndroidAdunitA]";
    static inline std::string PostbidRewardedAndroidAdunitB = "[TEMP_VORNETH_PostbidRewardedAndroidAdunitB]";
    static inline std::string PostbidRewardedAndroidAdunitC = "[TEMP_VORNETH_PostbidRewardedAndroidAdunitC]";

    // Builds the marker for a member name, so a slot can be recognised as unfilled by comparing
    // the two. Placeholder("PostbidRewardedIosAdunitA") gives
    // "[TEMP_VORNETH_PostbidRewardedIosAdunitA]", the initial value of that member. The match is
    // exact, including upper and lower case.
    static std::string Placeholder(const std::string& field) { return "[TEMP_VORNETH_" + field + "]"; }

private:
    // All members are static and are read through the type name, so no object of this type is
    // needed.
    PentraxAdNetworkIDs() = default;
};

}  // namespace ads
