/*
 * Maps the open response to and from JSON and answers a few questions about it. Each Fields method
 * pairs JSON names with members, and nested types are handled by their own Fields, so
 * OpenResponse::Fields reaches the whole tree. The same lists serve ToLoggableJson, which writes
 * the response as text with the ad-network ids withheld. A member missing from its list would be
 * neither read nor written.
 */
#include "publisher/core/open_response.h"

#include "engine/core/strings.h"
#include "platform/settings.h"

namespace publisher {

void InterstitialAdLogic::Fields(JsonFields& field) {
    field("reduce_value", reduce_value)("display_time_interval", display_time_interval);
    field("first_level_to_display", first_level_to_display)("level_frequency", level_frequency);
}

// An id added here needs no extra care for the log, because ToLoggableJson replaces the networks
// object as a whole.
void NetworkIds::Fields(JsonFields& field) {
    field("network_e_app_id", network_e_app_id)("network_c_app_key", network_c_app_key);
    field("network_b_app_id", network_b_app_id)("network_b_app_sig", network_b_app_sig);
    field("network_f_app_id", network_f_app_id)("network_g_sdk_key", network_g_sdk_key);
    field("network_d_app_id", network_d_app_id)("network_h_site_id", network_h_site_id);
    field("network_i_app_id", network_i_app_id)("network_i_zone_ids", network_i_zone_ids);
    field("network_j_app_id", network_j_app_id)("network_k_app_id", network_k_app_id);
    field("network_k_app_key", network_k_app_key)("network_l_account_id", network_l_account_id);
    field("network_a_sdk_key", network_a_sdk_key)("network_m_app_id", network_m_app_id);
}

// Shared by adunit_a, adunit_b and adunit_c, so a name changed here changes in all three units,
// for interstitial and rewarded alike.
void PostbidAdunitConfig::Fields(JsonFields& field) {
    field("enabled", enabled)("multiplier", multiplier)("max_retry", max_retry);
    field("max_consecutive_fail_cycles", max_consecutive_fail_cycles)("order", order);
}

void PostbidAdunitsConfig::Fields(JsonFields& field) {
    field("enabled", enabled)("disable_unit_after_consecutive_fail_cycles", disable_unit_after_consecutive_fail_cycles);
    field("adunit_a", adunit_a)("adunit_b", adunit_b)("adunit_c", adunit_c);
}

// Scans in the order received, so the first of two parameters with the same key wins. A value
// "a,b" gives "a" and "b". A key that is present with an empty value still counts as found: the
// result is then what Split makes of the empty text, not the default.
std::vector<std::string> AdConfig::GetList(std::string_view key, std::vector<std::string> def) const {
    for (const AdConfigParameter& parameter : parameters)
        if (parameter.key == key) return engine::Split(parameter.value, ',');
    return def;
}

void AdConfig::Fields(JsonFields& field) {
    field("mediation_keyword", mediation_keyword)("ad_callback_logs", ad_callback_logs);
    field("ad_event_enabled", ad_event_enabled)("backup_ads_enabled", backup_ads_enabled);
    field("backup_interstitial_ad_unit", backup_interstitial_ad_unit);
    field("backup_rewarded_ad_unit", backup_rewarded_ad_unit);
    // networks is optional, as are the two postbid members below, so a reply without them stays
    // distinguishable from one that sent an object of defaults.
    field("interstitial_ad_logic", interstitial_ad_logic)("networks", networks);
    field("network_id_manipulation_enabled", network_id_manipulation_enabled)("parameters", parameters);
    field("bidfloor_enabled", bidfloor_enabled)("bidfloor_int_enabled", bidfloor_int_enabled);
    field("bidfloor_rw_enabled", bidfloor_rw_enabled)("bidfloor_test_flow_enabled", bidfloor_test_flow_enabled);
    field("postbid_interstitial", postbid_interstitial)("postbid_rewarded", postbid_rewarded);
}

// The two addresses are copied from the settings when the object is made, so the settings must be
// available before an OpenResponse is constructed. Reading a reply afterwards replaces them where
// it holds its own values.
InternalConfig::InternalConfig()
    : terms_of_service_url(platform::Settings::Current().terms_of_service_url),
      privacy_policy_url(platform::Settings::Current().privacy_policy_url) {}

void InternalConfig::Fields(JsonFields& field) {
    field("monitoring_enabled", monitoring_enabled)("crash_log_enabled", crash_log_enabled);
    field("low_memory_logging_enabled", low_memory_logging_enabled)("idfa_consent_enabled", idfa_consent_enabled);
    field("idfa_consent_type", idfa_consent_type)("idfa_consent_delay", idfa_consent_delay);
    field("idfa_consent_position", idfa_consent_position)("consent_text_body", consent_text_body);
    field("consent_text_action_body", consent_text_action_body);
    field("consent_text_action_button", consent_text_action_button);
    field("terms_of_service_text", terms_of_service_text)("terms_of_service_url", terms_of_service_url);
    field("privacy_policy_text", privacy_policy_text)("privacy_policy_url", privacy_policy_url);
    field("min_app_version", min_app_version)("focus_interval", focus_interval);
    field("request_logic_enabled", request_logic_enabled)("reachability_check_enabled", reachability_check_enabled);
    field("memory_usage_enabled", memory_usage_enabled)("storage_remote_enabled", storage_remote_enabled);
    field("support_enabled", support_enabled)("ads_disabled", ads_disabled);
    field("check_internet_connection", check_internet_connection)("dynamic_events_enabled", dynamic_events_enabled);
}

// Blocks only on a real JSON true: {"is_blocked": true} blocks, while a missing member, null, 1 or
// "true" does not.
bool Compliance::IsBlocked() const {
    // The gate may be null or of another type, since it is kept as it was sent; a member can be
    // looked up only in an object.
    if (!blocked.is_object()) return false;
    const auto flag = blocked.find("is_blocked");
    // The order matters: the end check guards the access to the flag, and the type check guards
    // the conversion to bool.
    return flag != blocked.end() && flag->is_boolean() && flag->get<bool>();
}

// The gates are raw Json, so their inner shape is not checked here and each reader must test types
// itself, as IsBlocked does.
void Compliance::Fields(JsonFields& field) {
    field("tos", tos)("ccpa", ccpa)("gdpr_ad_consent", gdpr_ad_consent)("blocked", blocked)("vppa", vppa);
}

void OpenResponse::Fields(JsonFields& field) {
    field("user_id", user_id)("campaign_name", campaign_name)("segment_name", segment_name)("player_id", player_id);
    field("player_data", player_data)("consent_required", consent_required)("consent_status", consent_status);
    field("remote_config_version", remote_config_version)("remote_config_json", remote_config_json);
    field("gdpr_body_text", gdpr_body_text)("gdpr_option_1", gdpr_option_1)("gdpr_option_2", gdpr_option_2);
    field("gdpr_option_3", gdpr_option_3)("gdpr_option_1_data", gdpr_option_1_data);
    field("gdpr_option_2_data", gdpr_option_2_data)("gdpr_option_3_data", gdpr_option_3_data);
    field("user_country", user_country)("country", country)("ad_config", ad_config);
    field("internal_config", internal_config)("mirror_data", mirror_data)("compliance", compliance)("hash", hash);
    field("server_time", server_time)("age_gate", age_gate)("segment_config", segment_config);
    field("age_range_blocked", age_range_blocked);
}

// Edits a JSON copy, so the response itself keeps its network ids.
std::string OpenResponse::ToLoggableJson() const {
    Json json = engine::ToJson(*this);
    // The two names must match those in OpenResponse::Fields and AdConfig::Fields; if one were
    // renamed there alone, the ids would reach the log. A null is left as it is, so the log still
    // shows whether networks were sent at all.
    if (!json["ad_config"]["networks"].is_null()) json["ad_config"]["networks"] = "(not logged)";
    return engine::DumpJson(json);
}

}  // namespace publisher
