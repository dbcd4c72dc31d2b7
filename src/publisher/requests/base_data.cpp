/*
 * Builds the bodies that are reported to the backend and names their JSON keys. A `Create`
 * function makes an empty body and has `FillBaseData` copy the shared block out of the core, after
 * which the caller sets the fields of its own kind. The core is reached through
 * `TundrelCore::Instance()` without a null check, so it must exist before a body is made. Filling
 * also uses up one of the core's order numbers, so bodies are numbered in the order they are
 * created, not the order they are posted. A derived `Fields` calls `BaseData::Fields` first, which
 * puts the shared block ahead of its own keys.
 */
#include "publisher/requests/base_data.h"

#include "engine/core/time.h"
#include "platform/settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <ctime>

namespace publisher {
namespace {

// Joins the kernel's name and release, so a release of 6.1.0 gives "Linux 6.1.0". When `uname`
// fails the bare name stands in, so the field is never left empty.
std::string OsVersion() {
    utsname system{};
    if (::uname(&system) != 0) return "Linux";
    return fmt::format("{} {}", system.sysname, system.release);
}

// The machine is the hardware name from `uname`, for example "Desktop x86_64".
std::string DeviceModel() {
    utsname system{};
    return ::uname(&system) == 0 ? fmt::format("Desktop {}", system.machine) : "Desktop";
}

/// The local zone's offset at this moment; nothing when the zone cannot be read.
std::optional<std::int64_t> LocalUtcOffsetSeconds() {
    // `time_t` counts seconds, so the milliseconds are cut down to whole seconds first.
    const std::time_t now = static_cast<std::time_t>(Time::UtcMilliseconds() / 1000);
    std::tm local{};
    // `localtime_r` writes into the caller's own struct, unlike `localtime`, whose shared buffer
    // another call could overwrite.
    if (!::localtime_r(&now, &local)) return std::nullopt;
    // Seconds east of UTC, with daylight saving included when it is in force at `now`: two hours
    // east gives 7200.
    return local.tm_gmtoff;
}

// Slots are numbered from 1 in the JSON but from 0 in the arrays: with the prefix "int", index 0
// is written as "key_int1" and "value_int1". The loop runs over `keys`, so `values` must have at
// least as many elements.
void ForEachSlot(JsonFields& field, std::string_view prefix, auto& keys, auto& values) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        field(fmt::format("key_{}{}", prefix, i + 1), keys[i]);
        field(fmt::format("value_{}{}", prefix, i + 1), values[i]);
    }
}

}  // namespace

// The sign is taken off first because dividing a negative number would put a minus into each part.
// For -12600 the magnitude is 12600: 12600 / 3600 = 3, 12600 / 60 % 60 = 30 and 12600 % 60 = 0,
// which gives "-03:30:00".
std::string FormatUtcOffset(std::int64_t offsetSeconds) {
    const std::int64_t magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    return fmt::format("{}{:02}:{:02}:{:02}", offsetSeconds < 0 ? "-" : "", magnitude / 3600, magnitude / 60 % 60,
                       magnitude % 60);
}

// The session id is a parameter because a session that is just being created is not yet the core's
// current one and has to pass its own.
void BaseData::FillBaseData(std::int64_t sessionID) {
    TundrelCore& core = *TundrelCore::Instance();
    // Read once, so that `lang` and `locale` in one body come from the same answer.
    const std::string locale_ = TundrelAndroid::GetLocale();
    idfa = core.idfa;
    idfv = core.idfv;
    bundle = platform::Settings::Current().bundle;
    lang = Utils::GetISOCODE(SystemLanguageOf(locale_));
    app_version = std::string(platform::AppVersion());
    build_number = core.buildNumber;
    device_cpu_arch = Utils::GetDeviceCpuArch();
    os_version = OsVersion();
    sdk_version = std::string(TundrelVersion::SDK_VERSION);
    vorneth_version = sdk_version;
    device_model = DeviceModel();
    user_tag = RemoteConfig::GetInstance().GetTag();
    create_date = Utils::Timestamp();
    session_id = sessionID;
    real_session_id = core.realSessionId;
    real_time_since_start_up = static_cast<float>(Time::Real());
    first_install_time = core.firstInstallTime;
    install_time = core.installTime;
    user_id = core.userId;
    tundrel_id = core.userId;
    consent_status = core.consentStatus;
    // The body takes the present number and the core moves on: with `eventOrder` at 4 this body
    // gets 4 and the next one 5. `HandleFocusGained` sets the count back to 0 when a new real
    // session begins.
    order = core.eventOrder++;
    // A core without mirror data yields an empty list, since the field itself is not optional.
    mirror_data = core.mirrorData.value_or(std::vector<MirrorData>());
    adid = core.attributionId;
    network_name = core.networkName;
    campaign_name = core.campaignName;
    adgroup_name = core.adGroupName;
    creative_name = core.creativeName;
    ua_cost = core.uaCost;
    locale = locale_;
    // On failure `timezone_offset` keeps what it held, which is empty in a new body, and the
    // report still goes out.
    if (const auto offset = LocalUtcOffsetSeconds())
        timezone_offset = FormatUtcOffset(*offset);
    else
        TundrelLog::LogError("BaseData", "Cannot read the local time zone");
}

// For a body filled some time ago, such as the session that `EndSession` reports. Creation date,
// session id and order number are left alone, so the report keeps its identity and no further
// number is used up.
void BaseData::RefreshBaseData() {
    const TundrelCore& core = *TundrelCore::Instance();
    idfa = core.idfa;
    idfv = core.idfv;
    lang = Utils::GetISOCODE(SystemLanguageOf(TundrelAndroid::GetLocale()));
    user_tag = RemoteConfig::GetInstance().GetTag();
    real_time_since_start_up = static_cast<float>(Time::Real());
    consent_status = core.consentStatus;
}

// The quoted names are the keys in the JSON text; a member can be renamed freely, a key cannot
// without changing what the backend receives.
void BaseData::Fields(JsonFields& field) {
    field("platform", platform)("idfa", idfa)("idfv", idfv)("bundle", bundle)("lang", lang);
    field("app_version", app_version)("build_number", build_number)("device_cpu_arch", device_cpu_arch);
    field("os_version", os_version)("sdk_version", sdk_version)("vorneth_version", vorneth_version);
    field("device_model", device_model)("user_tag", user_tag)("create_date", create_date)("session_id", session_id);
    field("real_session_id", real_session_id)("real_time_since_start_up", real_time_since_start_up);
    field("first_install_time", first_install_time)("install_time", install_time);
    field("timezone_offset", timezone_offset)("user_id", user_id)("tundrel_id", tundrel_id);
    field("consent_status", consent_status)("order", order)("mirror_data", mirror_data)("adid", adid);
    field("network_name", network_name)("campaign_name", campaign_name)("adgroup_name", adgroup_name);
    field("creative_name", creative_name)("ua_cost", ua_cost)("locale", locale);
}

// Type, level and the key and value slots stay at their defaults for the caller to set.
EventData EventData::CreateEventData() {
    EventData event;
    event.FillBaseData(TundrelCore::Instance()->GetCurrentSession().GetSessionID());
    return event;
}

void EventData::Fields(JsonFields& field) {
    BaseData::Fields(field);
    field("type", type)("level", level)("level_id", level_id)("level_time", level_time)("ltv", ltv);
    // Each array has eight elements, so the keys run from "key_string1" to "key_string8", and
    // likewise for the other two kinds.
    ForEachSlot(field, "string", key_string, value_string);
    ForEachSlot(field, "int", key_int, value_int);
    ForEachSlot(field, "double", key_double, value_double);
    field("custom_data", custom_data);
}

TransactionData TransactionData::CreateTransactionData() {
    TransactionData transaction;
    transaction.FillBaseData(TundrelCore::Instance()->GetCurrentSession().GetSessionID());
    return transaction;
}

void TransactionData::Fields(JsonFields& field) {
    BaseData::Fields(field);
    field("type", type)("amount", amount)("final_amount", final_amount)("source", source)("level", level);
}

// Every construction stamps the start time, and with it the session's id, even when the shared
// block is not filled.
SessionData::SessionData() : start_time(Utils::Timestamp()) {}

SessionData SessionData::CreateSessionData() {
    SessionData session;
    // Passes its own start time, as `GetCurrentSession` would still give the session that this one
    // is about to replace.
    session.FillBaseData(session.start_time);
    return session;
}

void SessionData::Fields(JsonFields& field) {
    BaseData::Fields(field);
    field("start_time", start_time)("end_time", end_time);
}

OpenData OpenData::CreateOpenData() {
    OpenData open;
    open.FillBaseData(TundrelCore::Instance()->GetCurrentSession().GetSessionID());
    return open;
}

void OpenData::Fields(JsonFields& field) {
    BaseData::Fields(field);
    field("is_old_user", is_old_user)("gdpr_supported", gdpr_supported)("hash", hash)("tc_string", tc_string);
    field("ios_age_range_data", ios_age_range_data)("android_age_range_data", android_age_range_data);
}

DeviceTokenRequest DeviceTokenRequest::CreateDeviceTokenRequest(std::string token) {
    DeviceTokenRequest request;
    request.FillBaseData(TundrelCore::Instance()->GetCurrentSession().GetSessionID());
    request.device_token = std::move(token);
    return request;
}

void DeviceTokenRequest::Fields(JsonFields& field) {
    BaseData::Fields(field);
    field("device_token", device_token);
}

namespace {

// The member pointer chooses which of the three texts receives the revenue. All three are assigned
// first and the chosen one is then overwritten, so none of the optionals is left without a value.
AdRevenueRequest RevenueRequest(OptionalText AdRevenueRequest::* member, std::string revenue) {
    AdRevenueRequest request;
    request.FillBaseData(TundrelCore::Instance()->GetCurrentSession().GetSessionID());
    request.legacyRevenueData = request.mediationRevenueData = request.altMediationRevenueData = "";
    request.*member = std::move(revenue);
    return request;
}

}  // namespace

AdRevenueRequest AdRevenueRequest::CreateLegacy(std::string revenue) {
    return RevenueRequest(&AdRevenueRequest::legacyRevenueData, std::move(revenue));
}

AdRevenueRequest AdRevenueRequest::CreateMediation(std::string revenue) {
    return RevenueRequest(&AdRevenueRequest::mediationRevenueData, std::move(revenue));
}

AdRevenueRequest AdRevenueRequest::CreateAltMediation(std::string revenue) {
    return RevenueRequest(&AdRevenueRequest::altMediationRevenueData, std::move(revenue));
}

void AdRevenueRequest::Fields(JsonFields& field) {
    BaseData::Fields(field);
    field("legacyRevenueData", legacyRevenueData)("mediationRevenueData", mediationRevenueData);
    field("altMediationRevenueData", altMediationRevenueData);
}

// A reply from the backend, not a report, so it carries no shared block.
void AdRevenueResponse::Fields(JsonFields& field) {
    field("update_conversion", update_conversion)("send_false_events", send_false_events)("value", value);
    field("d0_rev", d0_rev);
}

}  // namespace publisher
