#pragma once

#include "engine/core/json.h"
#include "publisher/requests/base_data.h"

#include <string>

namespace publisher {

using engine::Json;
using engine::JsonFields;

struct ComplianceBaseResponse {
    bool required = false;
    std::string title, content, privacy_policy_text, privacy_policy_url, terms_of_service_text, terms_of_service_url;

    void Fields(JsonFields& field) {
        field("required", required)("title", title)("content", content)("privacy_policy_text", privacy_policy_text);
        field("privacy_policy_url", privacy_policy_url)("terms_of_service_text", terms_of_service_text);
        field("terms_of_service_url", terms_of_service_url);
    }
};

struct ComplianceTosResponse : ComplianceBaseResponse {
    std::string consent_text_action_button;

    void Fields(JsonFields& field) {
        ComplianceBaseResponse::Fields(field);
        field("consent_text_action_button", consent_text_action_button);
    }
};

struct ComplianceCcpaResponse : ComplianceBaseResponse {
    std::string agree_text_action_button, decline_text_action_button, back_to_game_text_action_button;

    void Fields(JsonFields& field) {
        ComplianceBaseResponse::Fields(field);
        field("agree_text_action_button", agree_text_action_button);
        field("decline_text_action_button", decline_text_action_button);
        field("back_to_game_text_action_button", back_to_game_text_action_button);
    }
};

struct ComplianceBlockedResponse {
    bool is_blocked = false;
    std::string title, content, warning_text, button_text;

    void Fields(JsonFields& field) {
        field("is_blocked", is_blocked)("title", title)("content", content)("warning_text", warning_text);
        field("button_text", button_text);
    }
};

/// The reply of the personal-data request.
struct Pin {
    std::string content, data_request_text, data_request_url, privacy_policy_text, privacy_policy_url,
        terms_of_service_text, terms_of_service_url;

    void Fields(JsonFields& field) {
        field("content", content)("data_request_text", data_request_text)("data_request_url", data_request_url);
        field("privacy_policy_text", privacy_policy_text)("privacy_policy_url", privacy_policy_url);
        field("terms_of_service_text", terms_of_service_text)("terms_of_service_url", terms_of_service_url);
    }
};

/// The body of the terms, video-privacy and personal-data requests.
struct ComplianceRequestData : BaseData {
    static ComplianceRequestData Create();
};

struct CcpaGdprStatusRequestData : BaseData {
    bool accepted = false;

    static CcpaGdprStatusRequestData Create(bool accepted);
    void Fields(JsonFields& field) {
        BaseData::Fields(field);
        field("accepted", accepted);
    }
};

/// The player's GDPR answers, with the device's two advertising identifiers.
struct GDPRRequest : BaseData {
    bool gdpr_ad_consent = false, gdpr_analytics_consent = false, gdpr_privacy_consent = false;

    /// The common fields for the current session, then the identifiers given.
    static GDPRRequest CreateGdprRequest(std::string idfa, std::string idfv);
    void Fields(JsonFields& field) {
        BaseData::Fields(field);
        field("gdpr_ad_consent", gdpr_ad_consent)("gdpr_analytics_consent", gdpr_analytics_consent);
        field("gdpr_privacy_consent", gdpr_privacy_consent);
    }
};

/// Texts of the forced-update popup; also the keys of the remote "force_update_config".
struct ForceUpdateConfig {
    std::string content =
        "A new version is available for a better gameplay experience.\nPlease update the game to continue playing.";
    std::string buttonText = "Update";
    std::string supportText = "Contact Support";

    void Fields(JsonFields& field) { field("content", content)("buttonText", buttonText)("supportText", supportText); }
};

/// A member of the compliance section as its record. Missing, null or not an object, it is the empty record, which
/// means "not required" (or not blocked).
template <class Record>
Record ComplianceMember(const Json& member) {
    if (!member.is_object()) return Record{};
    try {
        return engine::FromJson<Record>(member);
    } catch (const std::exception&) {
        return Record{};
    }
}

}  // namespace publisher
