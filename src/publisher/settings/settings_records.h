#pragma once

#include "engine/core/json.h"

#include <string>
#include <vector>

namespace publisher {

using engine::JsonFields;

/// One entry of the privacy settings: a title, its kind and a JSON payload whose meaning depends on the kind.
struct SettingsActionResponse {
    std::string title;
    std::string action;
    std::string payload;

    void Fields(JsonFields& field) { field("title", title)("action", action)("payload", payload); }
};

struct SettingsResponse {
    std::vector<SettingsActionResponse> actions;  ///< Null reads as empty.

    void Fields(JsonFields& field) { field("actions", actions); }
};

struct URLPayload {
    std::string url;

    void Fields(JsonFields& field) { field("url", url); }
};

struct PersonalizedAdsPayload {
    std::string title, content, privacy_policy_text, privacy_policy_url, decline_text_action_button,
        agree_text_action_button, consent_text_action_button;

    void Fields(JsonFields& field) {
        field("title", title)("content", content)("privacy_policy_text", privacy_policy_text)(
            "privacy_policy_url", privacy_policy_url)("decline_text_action_button", decline_text_action_button)(
            "agree_text_action_button", agree_text_action_button)("consent_text_action_button",
                                                                  consent_text_action_button);
    }
};

}  // namespace publisher
