#pragma once

#include "engine/core/json.h"
#include "publisher/core/open_response.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The bodies the SDK sends to the publisher's backend. Every one starts with the same block of device, application,
/// session, consent and attribution fields.
namespace publisher {

using engine::JsonFields;
using OptionalText = std::optional<std::string>;

struct BaseData {
    std::string platform = "android";  ///< What the backend expects of this build, whatever the machine.
    OptionalText idfa, idfv, bundle, lang, app_version, build_number, device_cpu_arch, os_version, sdk_version,
        vorneth_version, device_model, user_tag;
    std::int64_t create_date = 0;
    std::int64_t session_id = 0;
    std::int64_t real_session_id = 0;
    float real_time_since_start_up = 0;  ///< Seconds.
    std::int64_t first_install_time = 0;
    std::int64_t install_time = 0;
    std::string timezone_offset;
    OptionalText user_id, tundrel_id;
    std::string consent_status;
    int order = 0;
    std::vector<MirrorData> mirror_data;
    std::string adid, network_name, campaign_name, adgroup_name, creative_name;
    double ua_cost = 0;
    OptionalText locale;

    /// Takes the current device, application and core state, and the next order number.
    void FillBaseData(std::int64_t sessionID);
    /// Re-reads the ids, the language, the tag, the time since start-up and the consent status.
    void RefreshBaseData();
    void Fields(JsonFields& field);
};

struct EventData : BaseData {
    OptionalText type;
    int level = 0;
    OptionalText level_id;
    std::int64_t level_time = 0;  ///< Milliseconds.
    float ltv = 0;
    std::array<OptionalText, 8> key_string, value_string, key_int, key_double;
    std::array<int, 8> value_int{};
    std::array<double, 8> value_double{};
    OptionalText custom_data;

    static EventData CreateEventData();
    void Fields(JsonFields& field);
};

struct TransactionData : BaseData {
    OptionalText type;
    std::int64_t amount = 0;
    std::int64_t final_amount = 0;
    OptionalText source;
    int level = 0;

    static TransactionData CreateTransactionData();
    void Fields(JsonFields& field);
};

struct SessionData : BaseData {
    std::int64_t start_time = 0;  ///< Milliseconds since 1970 UTC; also the session's id.
    std::int64_t end_time = 0;

    SessionData();
    static SessionData CreateSessionData();
    std::int64_t GetSessionID() const { return start_time; }
    void Fields(JsonFields& field);
};

struct OpenData : BaseData {
    bool is_old_user = false;
    bool gdpr_supported = false;
    OptionalText hash;
    OptionalText tc_string;
    engine::Json ios_age_range_data;
    engine::Json android_age_range_data;

    static OpenData CreateOpenData();
    void Fields(JsonFields& field);
};

struct DeviceTokenRequest : BaseData {
    OptionalText device_token;  ///< Never logged.

    static DeviceTokenRequest CreateDeviceTokenRequest(std::string token);
    void Fields(JsonFields& field);
};

struct AdRevenueRequest : BaseData {
    OptionalText legacyRevenueData, mediationRevenueData, altMediationRevenueData;

    static AdRevenueRequest CreateLegacy(std::string revenue);
    static AdRevenueRequest CreateMediation(std::string revenue);
    static AdRevenueRequest CreateAltMediation(std::string revenue);
    void Fields(JsonFields& field);
};

struct Events {
    OptionalText token;
    OptionalText condition;
    bool unique = false;

    void Fields(JsonFields& field) { field("token", token)("condition", condition)("unique", unique); }
};

struct EventLogicResponse {
    std::vector<Events> events;

    void Fields(JsonFields& field) { field("events", events); }
};

struct AdRevenueResponse {
    bool update_conversion = false;
    bool send_false_events = false;
    int value = 0;
    float d0_rev = 0;

    void Fields(JsonFields& field);
};

struct Pair {
    OptionalText key, value;

    void Fields(JsonFields& field) { field("key", key)("value", value); }
};

struct KV {
    OptionalText key;
    engine::Json value;
    OptionalText operation;

    void Fields(JsonFields& field) { field("key", key)("value", value)("operation", operation); }
};

/// "+03:00:00" east of UTC is written "03:00:00", west "-05:00:00".
std::string FormatUtcOffset(std::int64_t offsetSeconds);

}  // namespace publisher
