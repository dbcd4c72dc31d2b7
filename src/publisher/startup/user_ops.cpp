/*
 * Obtains the player's id from the backend and keeps it in the core. EnsureUser is the gate that
 * skips the request when an id is held; otherwise the routine sends it through UserOps and turns
 * the reply into SetUserId or an error text.
 */
#include "publisher/startup/user_ops.h"

#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/constants.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/utils.h"
#include "publisher/startup/new_user_request.h"

#include <fmt/format.h>

namespace publisher {

Task<> UserOps::CreateOrGetNewUser(OnReply onSuccess, OnError onError) const {
    TundrelCore* core = &_core;
    NewUserRequest body;
    body.FillBaseData(core->GetCurrentSession().GetSessionID());
    body.tc_string = core->tcString;
    body.locale = "";
    // The body goes into the envelope as JSON text and the envelope is then serialised itself, so
    // the request carries JSON inside a JSON string.
    const TundrelData envelope{ToJsonText(body), core->GetCurrentSession().start_time, false, false};
    // The id stays empty until a good reply arrives, so after a failure the next EnsureUser asks
    // again.
    core->userId = "";
    Utils::SaveToFile(TundrelConstants::USER_DB_ID, "");
    return GenericNetworkManager<OpenResponse>().PostWithResponse(
        core, TundrelConstants::ApiUrl(TundrelConstants::UserPath), ToJsonText(envelope), std::move(onSuccess),
        std::move(onError));
}

void UserOps::PinRequest() const {
    consent_actions::PinRequest();
}

Task<> TundrelCore::CreateOrGetNewUserRoutine(std::function<void()> onSuccess,
                                              std::function<void(const std::string&)> onError) {
    Ref<TundrelCore> self(this);
    co_await UserOps.CreateOrGetNewUser(
        [self, onSuccess, onError](const GenericResponse<OpenResponse>& response) {
            if (!self) return;
            // Replies such as a 204, or a 200 without data, also reach this callback, but they
            // carry no id and are reported as errors.
            if (response.responseCode == 200 && response.data) {
                self->SetUserId(response.data->user_id);
                if (onSuccess) onSuccess();
            } else if (onError) {
                onError(fmt::format("Failed to get or create user. Response code: {}", response.responseCode));
            }
        },
        [onError](const std::string& error) {
            if (onError) onError("Error on fetching user id: " + error);
        });
}

void TundrelCore::EnsureUser(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) {
    // With an id at hand `onSuccess` runs before this method returns; otherwise it runs later,
    // from the reply.
    if (!userId.empty()) {
        if (onSuccess) onSuccess();
        return;
    }
    CreateOrGetNewUserRoutine(std::move(onSuccess), std::move(onError));
}

void TundrelCore::SetUserId(std::string id) {
    userId = std::move(id);
    // Reads `userId`, because `id` has been moved from by now.
    if (QuorvaPublishingTundrelAdapter) QuorvaPublishingTundrelAdapter->PentraxUserId = userId;
}

}  // namespace publisher
