#pragma once

#include "engine/core/json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The open response: everything the backend decides for this player. Every member's JSON name is its own name; a
/// missing or null member keeps its default.
namespace publisher {

using engine::Json;
using engine::JsonFields;

struct PlayerData {
    std::string app_id;  ///< The parent publisher's game id.
    std::string player_id;
    std::string identity_json;

    void Fields(JsonFields& field) { field("app_id", app_id)("player_id", player_id)("identity_json", identity_json); }
};

struct GdprOptionData {
    std::string action;
    std::string data;

    void Fields(JsonFields& field) { field("action", action)("data", data); }
};

struct MirrorData {
    std::string key;
    std::string value;

    void Fields(JsonFields& field) { field("key", key)("value", value); }
};

struct InterstitialAdLogic {
    int reduce_value = 0;
    int display_time_interval = 0;
    int first_level_to_display = -1;
    int level_frequency = -1;

    void Fields(JsonFields& field);
};

/// Ad-network application ids: keys that never reach a log.
struct NetworkIds {
    std::string network_e_app_id, network_c_app_key, network_b_app_id, network_b_app_sig, network_f_app_id,
        network_g_sdk_key, network_d_app_id, network_h_site_id, network_i_app_id;
    std::optional<std::vector<std::string>> network_i_zone_ids;
    std::string network_j_app_id, network_k_app_id, network_k_app_key, network_l_account_id, network_a_sdk_key,
        network_m_app_id;

    void Fields(JsonFields& field);
};

struct AdConfigParameter {
    std::string key;
    std::string value;

    void Fields(JsonFields& field) { field("key", key)("value", value); }
};

struct PostbidAdunitConfig {
    bool enabled = false;
    double multiplier = 0;
    int max_retry = 0;
    int max_consecutive_fail_cycles = 0;
    int order = 0;

    void Fields(JsonFields& field);
};

struct PostbidAdunitsConfig {
    bool enabled = false;
    bool disable_unit_after_consecutive_fail_cycles = false;
    PostbidAdunitConfig adunit_a, adunit_b, adunit_c;

    void Fields(JsonFields& field);
};

struct AdConfig {
    std::string mediation_keyword;
    bool ad_callback_logs = false;
    bool ad_event_enabled = true;
    bool backup_ads_enabled = false;
    std::string backup_interstitial_ad_unit;
    std::string backup_rewarded_ad_unit;
    InterstitialAdLogic interstitial_ad_logic;
    std::optional<NetworkIds> networks;
    bool network_id_manipulation_enabled = true;
    std::vector<AdConfigParameter> parameters;
    bool bidfloor_enabled = false;
    bool bidfloor_int_enabled = false;
    bool bidfloor_rw_enabled = false;
    bool bidfloor_test_flow_enabled = false;
    std::optional<PostbidAdunitsConfig> postbid_interstitial;
    std::optional<PostbidAdunitsConfig> postbid_rewarded;

    /// The first parameter of that key, split at ","; `def` when there is none.
    std::vector<std::string> GetList(std::string_view key, std::vector<std::string> def) const;
    void Fields(JsonFields& field);
};

struct InternalConfig {
    bool monitoring_enabled = true;
    bool crash_log_enabled = false;
    bool low_memory_logging_enabled = false;
    bool idfa_consent_enabled = false;
    int idfa_consent_type = 3;
    int idfa_consent_delay = 0;
    int idfa_consent_position = 0;
    std::string consent_text_body =
        "To play \"{{name}}\" you must agree to the {{terms}} and {{privacy}} from the developer of this app.";
    std::string consent_text_action_body = "Press \"{{button}}\" to start playing!";
    std::string consent_text_action_button = "Agree to Terms";
    std::string terms_of_service_text = "Terms and Conditions";
    std::string terms_of_service_url;  ///< From the settings file until the backend says otherwise.
    std::string privacy_policy_text = "Privacy Policy";
    std::string privacy_policy_url;
    std::string min_app_version;
    float focus_interval = 300;  ///< Seconds.
    bool request_logic_enabled = true;
    bool reachability_check_enabled = false;
    bool memory_usage_enabled = false;
    bool storage_remote_enabled = true;
    bool support_enabled = false;
    bool ads_disabled = false;
    bool check_internet_connection = true;
    bool dynamic_events_enabled = true;

    InternalConfig();
    void Fields(JsonFields& field);
};

/// The compliance gates, kept as the backend sent them: their reader is the compliance manager.
struct Compliance {
    Json tos;
    Json ccpa;
    Json gdpr_ad_consent;
    Json blocked;
    Json vppa;

    bool IsBlocked() const;
    void Fields(JsonFields& field);
};

struct AgeGateData {
    bool required = false;
    std::string data;

    void Fields(JsonFields& field) { field("required", required)("data", data); }
};

struct AgeGate {
    AgeGateData age_input;
    AgeGateData age_fail;

    void Fields(JsonFields& field) { field("age_input", age_input)("age_fail", age_fail); }
};

struct SegmentCategory {
    std::string name;
    int categoryId = 0;
    std::string condition;

    void Fields(JsonFields& field) { field("name", name)("category_id", categoryId)("condition", condition); }
};

struct SegmentGroup {
    std::string name;
    int segmentId = 0;
    std::vector<SegmentCategory> categories;

    void Fields(JsonFields& field) { field("name", name)("segment_id", segmentId)("categories", categories); }
};

struct SegmentConfig {
    std::vector<SegmentGroup> segments;

    void Fields(JsonFields& field) { field("segments", segments); }
};

struct OpenResponse {
    std::string user_id;
    std::string campaign_name;
    std::string segment_name;
    std::string player_id;
    PlayerData player_data;
    bool consent_required = false;
    bool consent_status = false;
    std::int64_t remote_config_version = 0;
    std::string remote_config_json;
    std::optional<std::string> gdpr_body_text, gdpr_option_1, gdpr_option_2, gdpr_option_3;
    GdprOptionData gdpr_option_1_data, gdpr_option_2_data, gdpr_option_3_data;
    std::optional<std::string> user_country;
    std::optional<std::string> country;
    AdConfig ad_config;
    InternalConfig internal_config;
    std::vector<MirrorData> mirror_data;
    Compliance compliance;
    std::string hash;
    std::int64_t server_time = 0;
    AgeGate age_gate;
    SegmentConfig segment_config;
    bool age_range_blocked = false;

    /// Of the open and new-user replies. Most of one is the remote configuration, a few hundred short keys and
    /// values, with the consent texts and the ad and segment settings: tens of kilobytes. A megabyte leaves ten times
    /// that, and bounds what the start then reads, applies and keeps in the cache on the main thread.
    static constexpr std::size_t MaxReplyBytes = 1024 * 1024;

    void Fields(JsonFields& field);
    /// For the log: the ad-network keys are left out.
    std::string ToLoggableJson() const;
};

}  // namespace publisher
