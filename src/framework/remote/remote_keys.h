/*
 * Names the remote settings, analytics events, built-in defaults and attribution tokens that the
 * game code refers to. A reader such as PublisherEvents passes a key together with a default from
 * DefaultValueKeys to PublisherExtension, which keeps the first answer for that key and type.
 * Event names go to HalvexEvent instead, which adds the level. Keys and defaults are compile-time
 * constants, while the attribution tokens and the key names of the upgrade cards are mutable
 * strings shared by the whole program, so they have to be filled before they are read.
 */
#pragma once

#include <string>
#include <string_view>

namespace framework {

/// The remote-configuration keys of the game. Shared with the publisher's backend: spelt exactly as it expects.
struct RemoteKeys {
    // Economy and random-level scaling.
    static constexpr std::string_view OverrideUpgradePriceDataKey = "v0_override_upgrade_price_data";
    // This key begins with "mt_" like the advertising keys, yet it belongs to this struct. The
    // prefix is simply part of the text; its default is the field of the same name in
    // DefaultValueKeys, which is true.
    static constexpr std::string_view EnableComManager = "mt_enable_com_manager";
    // The text ends in "min_max_remote", which the field name does not show. Look-ups compare the
    // whole text, so take the string from here rather than rebuilding it from the field name.
    static constexpr std::string_view UseAutoMinMax = "v0_use_auto_random_multiplier_min_max_remote";
    static constexpr std::string_view EnableAutoScaleExcludes = "v0_enable_auto_scale_excludes";
    // The two bounds are separate keys, fetched and cached one by one, so one can come from the
    // remote side while the other falls back to a default. Code that relies on the minimum being
    // below the maximum has to check it.
    static constexpr std::string_view AutoRandomMultiplierMin = "v0_auto_random_multiplier_min_value";
    static constexpr std::string_view AutoRandomMultiplierMax = "v0_auto_random_multiplier_max_value";
    static constexpr std::string_view EnableAutoRandomMultiplier = "v0_enable_auto_random_multiplier";
    // Ends in "_max_level" where the upper bound above ends in "_max_value". Both are valid keys,
    // so mixing them up compiles and quietly reads the other setting.
    static constexpr std::string_view AutoRandomMultiplierMaxLevel = "v0_auto_random_multiplier_max_level";
    // This key and the two after it are separate settings rather than one choice, so the remote
    // side can set them in any combination.
    static constexpr std::string_view UsePercentRandomScale = "v0_use_percent_random_scale";
    static constexpr std::string_view UseFlatAddRandomScale = "v0_use_flat_add_random_scale";
    static constexpr std::string_view UseDistanceBasedRandomScale = "v0_use_distance_based_random_scale";
    static constexpr std::string_view DistanceBasedRandomScaleVariables = "v0_distance_based_random_scale_variables";
    // Level look.
    static constexpr std::string_view OverrideLevelSkybox = "v0_override_level_skybox_material";
    static constexpr std::string_view OverrideLevelRoad = "v0_override_level_road_material";
    static constexpr std::string_view OverrideLevelRoadSide = "v0_override_level_road_side_material";
    static constexpr std::string_view UseFogColorChange = "v0_use_fog_color_change";
    static constexpr std::string_view EnableFog = "v0_enable_fog";
    // Start and end upgrades.
    static constexpr std::string_view StartUpgradeLevelValueRewardedCount =
        "v0_start_upgrade_level_value_rewarded_count";
    // The value curve and the price curve have a key each, so the remote side can supply one
    // without the other.
    static constexpr std::string_view StartUpgradeLevelOverrideValueCurve =
        "v0_start_upgrade_level_override_value_curve";
    static constexpr std::string_view StartUpgradeLevelOverridePriceCurve =
        "v0_start_upgrade_level_override_price_curve";
    static constexpr std::string_view StartUpgradeIncomeValueRewardedCount =
        "v0_start_upgrade_income_value_rewarded_count";
    static constexpr std::string_view StartUpgradeIncomeOverrideValueCurve =
        "v0_start_upgrade_income_override_value_curve";
    static constexpr std::string_view StartUpgradeIncomeOverridePriceCurve =
        "v0_start_upgrade_income_override_price_curve";
    // Carries "v1_" although the other start upgrade keys carry "v0_". Aligning the prefix would
    // name a different key.
    static constexpr std::string_view StartUpgradeShowLevelNumber = "v1_start_upgrade_show_level_number";
    static constexpr std::string_view EndUpgradeShieldValueRewardedCount = "v1_end_upgrade_shield_value_rewarded_count";
    static constexpr std::string_view EndUpgradeShieldOverrideValueCurve = "v1_end_upgrade_shield_override_value_curve";
    static constexpr std::string_view EndUpgradeShieldOverridePriceCurve = "v1_end_upgrade_shield_override_price_curve";
    static constexpr std::string_view EndUpgradePowerValueRewardedCount = "v1_end_upgrade_power_value_rewarded_count";
    static constexpr std::string_view EndUpgradePowerOverrideValueCurve = "v1_end_upgrade_power_override_value_curve";
    static constexpr std::string_view EndUpgradePowerOverridePriceCurve = "v1_end_upgrade_power_override_price_curve";
    static constexpr std::string_view EndUpgradeShowLevelNumber = "v1_end_upgrade_show_level_number";
    // Bonus stage, default variant.
    static constexpr std::string_view BonusPlayerAdditionalSpeed = "v0_bonus_player_additional_speed";
    // The fields of this group have defaults of the same name in DefaultValueKeys, and the type of
    // the default shows which getter fits: the wall count is the int 15, the distance between
    // objects the float 10.0f.
    static constexpr std::string_view BonusStartMaxWallCount = "v0_bonus_start_max_wall_count";
    static constexpr std::string_view BonusDistanceBetweenObjects = "v0_bonus_distance_between_objects";
    static constexpr std::string_view BonusMoneyPerWallAmount = "v0_bonus_money_per_wall_amount";
    static constexpr std::string_view BonusMoneyParticleCount = "v0_bonus_money_particle_count";
    static constexpr std::string_view BonusPlayerAdditionalSpeedPerWall = "v0_bonus_player_additional_speed_per_wall";
    static constexpr std::string_view BonusMaxPlayerAdditionalSpeed = "v0_bonus_max_player_additional_speed";
    static constexpr std::string_view BonusTypeSwitch = "v1_bonus_type_switch";
    // Bonus stage, alternative variant; every default is in DefaultValueKeys.
    static constexpr std::string_view AlternativeBonusPlayerAdditionalSpeed =
        "v1_alternative_bonus_player_additional_speed";
    // Cached apart from BonusStartMaxWallCount, so reading one variant's count does not settle the
    // other's. The defaults differ too: 18 here, 15 there.
    static constexpr std::string_view AlternativeBonusStartMaxWallCount = "v1_alternative_bonus_start_max_wall_count";
    static constexpr std::string_view AlternativeBonusDistanceBetweenObjects =
        "v1_alternative_bonus_distance_between_objects";
    static constexpr std::string_view AlternativeBonusMoneyPerWallAmount = "v1_alternative_bonus_money_per_wall_amount";
    static constexpr std::string_view AlternativeBonusMoneyParticleCount = "v1_alternative_bonus_money_particle_count";
    static constexpr std::string_view AlternativeBonusPlayerAdditionalSpeedPerWall =
        "v1_alternative_bonus_player_additional_speed_per_wall";
    static constexpr std::string_view AlternativeBonusMaxPlayerAdditionalSpeed =
        "v1_alternative_bonus_max_player_additional_speed";
    // This field and the ones after it in the group have no counterpart in the default variant.
    static constexpr std::string_view AlternativeBonusSuccessWallMultiplierAmount =
        "v1_alternative_bonus_success_wall_multiplier_amount";
    static constexpr std::string_view AlternativeBonusFinishPerkValue = "v1_alternative_bonus_finish_perk_value";
    static constexpr std::string_view AlternativeBonusPodiumReward = "v1_alternative_bonus_podium_reward";
    static constexpr std::string_view AlternativeBonusWallIncreaseAmount = "v1_alternative_bonus_wall_increase_amount";
    // Player ball speeds.
    static constexpr std::string_view PlayerStartMoveSpeed = "v0_player_start_move_speed";
    // The player speeds have no entry in DefaultValueKeys, so callers bring their own default. As
    // the first answer is cached, readers of one key should all pass the same number; otherwise
    // the result depends on who asks first.
    static constexpr std::string_view PlayerStartTurnSpeed = "v0_player_start_turn_speed";
    static constexpr std::string_view PlayerSideMoveSpeed = "v0_player_side_move_speed";
    // Store and generic offers.
    static constexpr std::string_view StoreForceOpenLevelKeys = "v1_store_force_open_level_Keys";
    static constexpr std::string_view GenericOfferStartWithScoreSettings = "v1_generic_offer_start_with_score_settings";
    static constexpr std::string_view GenericOfferStartUpgradeLevelValueSettings =
        "v1_generic_offer_start_upgrade_level_value_settings";
    static constexpr std::string_view GenericOfferStartUpgradeIncomeValueSettings =
        "v1_generic_offer_start_upgrade_income_value_settings";
    static constexpr std::string_view GenericOfferEndUpgradeShieldValueSettings =
        "v1_generic_offer_end_upgrade_shield_value_settings";
    static constexpr std::string_view GenericOfferEndUpgradePowerValueSettings =
        "v1_generic_offer_end_upgrade_power_value_settings";
    static constexpr std::string_view GenericOfferBonusFinishedSettings = "v1_generic_offer_bonus_finished_settings";
    static constexpr std::string_view GenericOfferShowLevelNumber = "v1_generic_offer_show_level_number";
    static constexpr std::string_view GenericOfferShowPerPlayedLevelCount =
        "v1_generic_offer_show_per_played_level_count";
    static constexpr std::string_view GenericOfferEnableLastShownLevelCheck =
        "v1_generic_offer_enable_last_shown_level_check";
    static constexpr std::string_view GenericOfferShowPercent = "v1_generic_offer_show_percent";
    static constexpr std::string_view GenericOfferWeightSettings = "v1_generic_offer_weight_settings";
    // The field name starts with Enable, but the text puts "enable" last, so that it shares the
    // "v1_generic_offer_" beginning with the other generic offer keys.
    static constexpr std::string_view EnableGenericOffer = "v1_generic_offer_enable";
    static constexpr std::string_view GenericOfferEnableFirstShow = "v1_generic_offer_enable_first_show";
};

/// The remote keys of advertising and the review prompt.
struct MonetizationRemoteKeys {
    static constexpr std::string_view InterAdTriggerTime = "mt_inter_ad_trigger_time";
    static constexpr std::string_view DelayFirstLoadingDuration = "mt_delay_first_loading_duration";
    static constexpr std::string_view DelayAdsInitDuration = "mt_delay_ads_init_duration";
    // HalvexEventDebug reads this on each call with false as the default, so debug events stay off
    // unless the remote value turns them on. Because the answer is cached, a change takes effect
    // only in a new process.
    static constexpr std::string_view EnableAdsDebug = "mt_enable_ads_debug";
    static constexpr std::string_view EnableGodMode = "mt_enable_ads_god_mode";
    static constexpr std::string_view EnableInterAdTriggerInstantPlay = "mt_enable_inter_ad_trigger_instant_play";
    static constexpr std::string_view EnableInterAdOnAdTriggerPoint = "mt_enable_inter_ad_on_ad_trigger_point";
    static constexpr std::string_view InterAdTriggerInstantPlayThreshold = "mt_inter_ad_trigger_instant_play_threshold";
    static constexpr std::string_view EnableAdTriggerPoints = "mt_enable_ad_trigger_points";
    static constexpr std::string_view EnableInterAdOnNextLevelButtonClicked =
        "mt_enable_inter_ad_on_next_level_button_clicked";
    static constexpr std::string_view EnableInterAdOnLevelCompleted = "mt_enable_inter_ad_on_level_completed";
    // One threshold serves both interstitial gates, at level completion and at the next-level
    // button. Each gate has its own switch, but they cannot start at different levels.
    static constexpr std::string_view InterAdStartLevelNumber = "mt_start_all_inter_ads_level_number";
    static constexpr std::string_view InterAdIdleTriggerTime = "mt_inter_ad_idle_trigger_time";
    static constexpr std::string_view EnableBannerAd = "mt_enable_banner_ad";
    static constexpr std::string_view DestroyAds = "mt_destroy_ads";
    static constexpr std::string_view EnableBannerCanvas = "mt_enable_banner_canvas";
    // The text mentions no level, yet the value is read as an int and compared with the number of
    // the completed level.
    static constexpr std::string_view StoreReviewShowLevelNumber = "mt_rate_us";
    // Counts only when it is greater than the first review level; an equal or smaller number turns
    // the second request off.
    static constexpr std::string_view StoreReviewShowLevelNumber2 = "mt_rate_us_2";
};

/// Analytics events of advertising and the review prompt.
struct MonetizationEventKeys {
    static constexpr std::string_view PentraxAdsInit = "pentrax_ads_init";
    static constexpr std::string_view BannerAdStatus = "banner_ad_status";
    static constexpr std::string_view InterAdStatus = "inter_ad_status";
    static constexpr std::string_view InterAdImpression = "inter_ad_impression";
    static constexpr std::string_view RewardedAdStatus = "rewarded_ad_status";
    // Passed to HalvexEventDebug, this name goes out as "DEBUG_inter_timer", so the prefix must
    // not be written into the constant.
    static constexpr std::string_view InterTimerDebug = "inter_timer";
    static constexpr std::string_view OnRewardedGroundPurchased = "rw_ground_purchase";
    // Sent without parameters for the first and the second request alike, so only the level of the
    // event tells them apart.
    static constexpr std::string_view RateUs = "rate_us";
};

/// Analytics events of gameplay and the meta-game; "rw_" marks a grant paid with a rewarded advertisement.
struct GenericEventKeys {
    // The way an offer was claimed is part of the event name, not a parameter, so each way needs
    // its own constant.
    static constexpr std::string_view OnSpecialOfferRewardedClaimed = "rw_special_offer_claimed";
    static constexpr std::string_view OnSpecialOfferUnlockClaimed = "rw_special_offer_unlock_claimed";
    static constexpr std::string_view OnSpecialOfferDirectClaimed = "special_offer_direct_claimed";
    static constexpr std::string_view OnSpecialOfferClaimedWithMoney = "special_offer_claimed_with_money";
    static constexpr std::string_view OnUpgradePurchasedWithMoney = "upgrade_purchased_with_money";
    static constexpr std::string_view OnUpgradePurchasedWithRewarded = "rw_upgrade_purchased";
    // Start upgrades report under names of their own, which differ from the general upgrade events
    // by "start_".
    static constexpr std::string_view OnStartUpgradePurchasedWithRewarded = "rw_start_upgrade_purchased";
    static constexpr std::string_view OnStartUpgradePurchased = "start_upgrade_purchased";
    static constexpr std::string_view Spin = "rw_spin";
    static constexpr std::string_view Revive = "rw_revive";
    static constexpr std::string_view OnUpgradeUnlockRewarded = "rw_upgrade_unlock";
    static constexpr std::string_view MiniOfferRewardedClaimed = "rw_mini_offer_claimed";
    static constexpr std::string_view MiniOfferRewardedUnlockClaimed = "rw_mini_offer_unlock";
    static constexpr std::string_view MiniOfferDirectClaimed = "mini_offer_direct_claimed";
    // The word order differs from "special_offer_claimed_with_money". These names follow no strict
    // pattern, so none should be derived from another.
    static constexpr std::string_view MiniOfferClaimedWithMoney = "mini_offer_money_claimed";
    static constexpr std::string_view OnUpgradePurchasedDirect = "upgrade_direct_claimed";
    // The capital P belongs to the name, and HalvexEvent forwards the text unchanged.
    static constexpr std::string_view OnDeathZPos = "death_zPos";
    static constexpr std::string_view RwStorePurchase = "rw_store_purchase";
    static constexpr std::string_view StoreOpen = "store_open";
    static constexpr std::string_view StoreClose = "store_close";
    static constexpr std::string_view SelectStoreItem = "select_store_item";
    static constexpr std::string_view StoreUseAccessory = "store_use_accessory";
    static constexpr std::string_view StoreUseCostume = "store_use_costume";
    static constexpr std::string_view SideRoadEnter = "side_road_enter";
    static constexpr std::string_view GenericOfferClaimed = "generic_offer_claimed";
    static constexpr std::string_view BonusPodiumEnter = "bonus_podium_enter";
};

/// The built-in defaults of the remote values of the same field name.
struct DefaultValueKeys {
    // No remote key has this field name, and as a constexpr it can change only with a rebuild.
    static constexpr bool IsDevelopment = false;
    // Serves as the default for both review levels. Raising it to 4 moves the first request to
    // level 4 and leaves the second one off, since the two numbers stay equal.
    static constexpr int StoreReviewShowLevelNumber = 2;
    static constexpr bool EnableInterAdOnNextLevelButtonClicked = true;
    // With false here and true for the next-level button, an unconfigured game asks for
    // interstitials at the button and not at the completion itself.
    static constexpr bool EnableInterAdOnLevelCompleted = false;
    // Compared with >=, so levels 1 and 2 bring no interstitial and level 3 is the first that can.
    static constexpr int InterAdStartLevelNumber = 3;
    static constexpr bool EnableComManager = true;
    static constexpr float BonusPlayerAdditionalSpeed = 20.0f;
    // The type matters as much as the number: an int default belongs with GetRemoteInt, and
    // reading the same key as a float would create a second cached entry.
    static constexpr int BonusStartMaxWallCount = 15;
    static constexpr float BonusDistanceBetweenObjects = 10.0f;
    static constexpr int BonusMoneyPerWallAmount = 10;
    static constexpr int BonusMoneyParticleCount = 10;
    static constexpr float BonusPlayerAdditionalSpeedPerWall = 6.0f;
    static constexpr float BonusMaxPlayerAdditionalSpeed = 60.0f;
    // A string_view can be passed straight to GetRemoteString, which returns a string that owns
    // its text.
    static constexpr std::string_view DefaultForceStoreLevels = "";
    static constexpr bool BonusTypeSwitch = false;
    // The alternative variant repeats the default one in base speed, distance and both money
    // values. It differs in wall count, 18 against 15, in speed per wall, 0 against 6, and in
    // maximum additional speed, 40 against 60.
    static constexpr float AlternativeBonusPlayerAdditionalSpeed = 20.0f;
    static constexpr int AlternativeBonusStartMaxWallCount = 18;
    static constexpr float AlternativeBonusDistanceBetweenObjects = 10.0f;
    static constexpr int AlternativeBonusMoneyPerWallAmount = 10;
    static constexpr int AlternativeBonusMoneyParticleCount = 10;
    static constexpr float AlternativeBonusPlayerAdditionalSpeedPerWall = 0.0f;
    static constexpr float AlternativeBonusMaxPlayerAdditionalSpeed = 40.0f;
    static constexpr int AlternativeBonusSuccessWallMultiplierAmount = 5;
    static constexpr float AlternativeBonusFinishPerkValue = 10.0f;
    static constexpr int AlternativeBonusPodiumReward = 1000;
    static constexpr int AlternativeBonusWallIncreaseAmount = 3;
};

/// Event tokens of the attribution service, one per level milestone. They belong to the game's account with that
/// service, so the application sets them from its settings; an empty token sends nothing.
struct AttributionKeys {
    // AttributionDict reads these strings at each level start, so a token assigned late still
    // counts from the next start. Being inline, each is one object for all source files; a value
    // set in one is seen in the others.
    static inline std::string AttributionLevel10;
    static inline std::string AttributionLevel20;
    static inline std::string AttributionLevel30;
    static inline std::string AttributionLevel40;
    // A further milestone needs a string here and a row in the table of AttributionDict; a string
    // without a row is never sent.
    static inline std::string AttributionLevel50;
};

/// Key names that the upgrade cards read; nothing sets them yet.
struct GenericRemoteKeys {
    // While a name is empty, PublisherExtension returns the caller's default and caches nothing,
    // so a name assigned later takes effect at the next read.
    static inline std::string EnableRewardedButtonForUpgrades;
    static inline std::string EnablePriceButtonForUpgrades;
    static inline std::string EnableNormalButtonForUpgrades;
};

struct EventKeys {
    // Has the same form as the other event names, so it can be passed straight to HalvexEvent.
    static constexpr std::string_view ExampleKey = "example_key";
};

}  // namespace framework
