// The answers that reach the compliance chain from the native dialogs, the tracking-consent callbacks and the
// facade, and the requests they start.
#include "publisher/bridge/tundrel_android.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/constants.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/net/generic_network_manager.h"
#include "publisher/popups/legal_popups.h"
#include "publisher/popups/message_popups.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_ui_config.h"
#include "publisher/popups/service_popups.h"

#include <map>

namespace publisher {
namespace {

constexpr std::string_view Tag = "TUNDREL";

// Before the manager exists this does nothing. The manager's open response is replaced only on a
// good reply, so after a failed request it still marks the user as blocked and the notice shows
// again.
void ShowBlockedAgain() {
    if (TundrelComplianceManager* manager = TundrelComplianceManager::Existing()) manager->ShowBlockedPopUp();
}

/// Owned by the core, which outlives the first scene.
Task<> NewUserRoutine(Lifetime) {
    // Needs no null check: `RequestNewUser` starts this routine only when there is a core.
    TundrelCore& core = *TundrelCore::Instance();
    // Captured by reference, which holds because the variable lives in the coroutine's frame and
    // the frame stays alive across the `co_await`.
    bool isAnswered = false;
    co_await core.UserOps.CreateOrGetNewUser(
        [&isAnswered](const GenericResponse<OpenResponse>& response) {
            TundrelCore* owner = TundrelCore::Instance();
            TundrelComplianceManager* manager = TundrelComplianceManager::Existing();
            // An early return leaves `isAnswered` false, so a 200 reply without data brings the
            // notice back just as an error does.
            if (!owner || !manager || response.responseCode != 200 || !response.data) return;
            isAnswered = true;
            // The order matters. The saved id is read back from the core, so it is set there
            // first, and the manager gets the new response before `ShowTosAndPp`, since `Tos()`
            // reads the manager's own copy and would otherwise give the blocked user's terms.
            owner->SetUserId(response.data->user_id);
            owner->openResponse = *response.data;
            Utils::SaveToFile(TundrelConstants::USER_DB_ID, owner->userId);
            manager->UpdateOpenResponse(*response.data);
            manager->ShowTosAndPp(
                [](bool isRequired, const Json& tos) { TundrelCore::onOpen().Raise(isRequired, tos); });
        },
        [](const std::string& error) { TundrelLog::LogError("COMPLIANCE", "Error on new user creation: " + error); });
    // Whatever went wrong, the notice comes back: start-up is stopped, and it is the only thing to press.
    if (!isAnswered) ShowBlockedAgain();
}

// Puts the subview name into its own copy of the dialog, so callers fill in only the texts they
// have; "ERROR" and "LOADING" pass none and send the defaults.
void ShowContentDialog(std::string subview, platform::ConsentDialog dialog = {}) {
    dialog.dialogSubviewType = std::move(subview);
    TundrelAndroid::ShowConsentDialogOnUiThread(dialog);
}

void ShowPinError() {
    if (PopupUIConfig::UseNewPopupSystem(PopupType::Error)) {
        TundrelPopupManager& host = TundrelPopupManager::Instance();
        // The loading popup of `PinRoutine` may still be up, so the current popup is closed before
        // the error takes its place.
        host.CloseCurrentPopup();
        TundrelLog::Log(Tag, "ShowError - Using New Popup System");
        if (auto* popup = host.ShowPopup<ErrorPopup>(popup_paths::Error)) {
            popup->Initialize("Something went wrong.\nPlease try again.", "OK",
                              [] { TundrelPopupManager::Instance().CloseCurrentPopup(); });
            return;
        }
    }
    ShowContentDialog("ERROR");
}

// Shows the reply as a popup, or as the native "CONTENT" dialog when the new system is off for
// this type or the popup could not be created.
void ShowPin(const Pin& pin) {
    if (PopupUIConfig::UseNewPopupSystem(PopupType::Pin)) {
        TundrelPopupManager& host = TundrelPopupManager::Instance();
        host.CloseCurrentPopup();
        TundrelLog::Log(Tag, "ShowPin - Using New Popup System");
        if (auto* popup = host.ShowPopup<PINPopup>(popup_paths::Pin)) {
            popup->Initialize(pin, "Go Back", [] { TundrelPopupManager::Instance().CloseCurrentPopup(); });
            return;
        }
    }
    // Designated initializers must follow the order in which `ConsentDialog` declares its fields;
    // keep that order when adding one.
    ShowContentDialog("CONTENT", {.text = pin.content,
                                  .buttonTitle = "Go Back",
                                  .privacyPolicyText = pin.privacy_policy_text,
                                  .privacyPolicyUrl = pin.privacy_policy_url,
                                  .termsOfServiceText = pin.terms_of_service_text,
                                  .termsOfServiceUrl = pin.terms_of_service_url,
                                  .dataRequestText = pin.data_request_text,
                                  .dataRequestUrl = pin.data_request_url});
}

// Puts up the loading notice, posts the request and lets `ShowPin` or `ShowPinError` replace the
// notice. The popup system is asked per popup type, so loading may be a popup while the result is
// a native dialog, or the reverse.
Task<> PinRoutine(Lifetime) {
    if (PopupUIConfig::UseNewPopupSystem(PopupType::Loading)) {
        TundrelLog::Log(Tag, "ShowLoading - Using New Popup System");
        if (auto* popup = TundrelPopupManager::Instance().ShowPopup<LoadingPopup>(popup_paths::Loading))
            popup->Initialize("Loading...", 5.0f);
    } else {
        ShowContentDialog("LOADING");
    }
    TundrelCore& core = *TundrelCore::Instance();
    // The request is serialized twice: the inner record becomes JSON text, which is one string
    // inside the envelope, and the envelope is then turned into JSON text itself.
    const TundrelData envelope{ToJsonText(ComplianceRequestData::Create()), core.GetCurrentSession().GetSessionID(),
                               false, false};
    // The temporary network manager lives until the end of this full expression, so awaiting it
    // here keeps it alive until the request is done.
    co_await GenericNetworkManager<Pin>().PostWithResponse(
        &core, TundrelConstants::ApiUrl(TundrelConstants::GdprPinPath), ToJsonText(envelope),
        [](const GenericResponse<Pin>& response) {
            // Whether data is present decides the outcome: a reply without it is shown as an
            // error, like a failed request.
            if (response.data)
                ShowPin(*response.data);
            else
                ShowPinError();
        },
        [](const std::string&) { ShowPinError(); });
}

}  // namespace

void TundrelComplianceManager::RequestNewUser() {
    if (TundrelCore* core = TundrelCore::Instance()) NewUserRoutine(core);
}

namespace consent_actions {

// Popup buttons and native dialogs both end up here. The manager is required for every action,
// even those that do not use it, such as "CALL_DATA_REQUEST".
void UserConsentAction(const std::string& userAction) {
    TundrelComplianceManager* manager = TundrelComplianceManager::Existing();
    if (!manager) {
        TundrelLog::LogError("COMPLIANCE", "A consent answer came before the compliance manager");
        return;
    }
    using Action = void (*)(TundrelComplianceManager&);
    // Built once, on the first call. The lambdas capture nothing, so they convert to plain
    // function pointers, and the manager is passed in on each call rather than kept in the table.
    static const std::map<std::string, Action, std::less<>> actions = {
        {"TOS_ACCEPT", [](TundrelComplianceManager& m) { m.SendTosAccept(); }},
        {"VPPA_ACCEPT", [](TundrelComplianceManager& m) { m.SendVppaAccept(); }},
        {"PERSONALIZED_ADS_AGREE", [](TundrelComplianceManager& m) { m.SendCcpaStatus(true); }},
        {"PERSONALIZED_ADS_DECLINE", [](TundrelComplianceManager& m) { m.SendCcpaStatus(false); }},
        {"GDPR_AD_CONSENT_AGREE", [](TundrelComplianceManager& m) { m.SendGdprAdConsentStatus(true); }},
        {"GDPR_AD_CONSENT_DECLINE", [](TundrelComplianceManager& m) { m.SendGdprAdConsentStatus(false); }},
        {"CALL_DATA_REQUEST", [](TundrelComplianceManager&) { PinRequest(); }},
        {"DELETE_REQUEST_CANCEL", [](TundrelComplianceManager& m) { m.RequestNewUser(); }},
        {"RETRY_CONNECTION",
         [](TundrelComplianceManager&) {
             // Still offline: the notice is shown again, and the game is neither resumed nor is
             // the waiting step run.
             if (!Utils::IsConnected()) {
                 ShowNetworkOfflineDialog();
                 return;
             }
             Utils::ResumeGame();
             // The step that the notice stood in for comes back, so the chain can go on.
             if (TundrelPopupManager* host = TundrelPopupManager::Existing())
                 if (auto step = host->TakeReplacedStep()) step();
         }},
    };
    if (const auto found = actions.find(userAction); found != actions.end()) found->second(*manager);
}

void TriggerConsentResult(const std::string& message) {
    Params params = Params::New().Set("status", message);
    Tundrel::CustomEvent("set_idfa_consent_result", -1, "", 0, &params);
    // The text is stored before the status, so whoever sees `Resolved` also finds the answer.
    IdfaConsentResult::GetInstance().SetIdfaResultValue(message);
    IdfaConsentResult::GetInstance().SetStatus(IdfaConsentResult::Status::Resolved);
}

// One answer sends two events, "set_idfa_consent_result" and then "idfa_consent_change", and ends
// the wait of those who poll `IdfaConsentResult`.
void SetConsentStatus(const std::string& message) {
    TriggerConsentResult(message);
    Params params = Params::New().Set("status", message);
    Tundrel::CustomEvent("idfa_consent_change", -1, "", 0, &params);
    if (TundrelCore* core = TundrelCore::Instance()) core->consentStatus = message;
}

void SendUiConsentStatus(const std::string& message) {
    // Only "denied" settles the result here. After any other text the status stays as it was, and
    // pollers wait for `SetConsentStatus` or `TriggerConsentResult`.
    if (message == "denied") TriggerConsentResult(message);
    Params params = Params::New().Set("status", message);
    Tundrel::CustomEvent("idfa_ui_consent_change", -1, "", 0, &params);
    if (TundrelCore* core = TundrelCore::Instance()) core->consentStatus = message;
}

void PinRequest() {
    if (TundrelCore* core = TundrelCore::Instance()) PinRoutine(core);
}

// Returns at once when there is a connection, so callers need not test for one first.
void ShowNetworkOfflineDialog() {
    if (Utils::IsConnected()) return;
    TundrelLog::LogError("NETWORK", "No internet connection detected");
    if (TundrelCore* core = TundrelCore::Instance()) {
        // The session id is written down before anything is shown, so the mark is there even if
        // the player quits at the notice.
        const std::string session = std::to_string(core->GetCurrentSession().GetSessionID());
        TundrelLog::LogCustomKey("last_offline_session", session);
        Utils::SaveToFile(TundrelConstants::OFFLINE_FLAG, session);
    }
    if (PopupUIConfig::UseNewPopupSystem(PopupType::NetworkOffline)) {
        TundrelLog::Log(Tag, "ShowNetworkOffline - Using New Popup System");
        TundrelPopupManager& host = TundrelPopupManager::Instance();
        // A second notice keeps the step that the first one replaced.
        std::function<void()> pending = host.TakeReplacedStep();
        if (auto* popup = host.ShowPopup<NetworkOfflinePopup>(popup_paths::NetworkOffline)) {
            popup->Initialize("Looks like there's no internet connection.\nPlease check your connection and try again.",
                              "Try Again", [] { UserConsentAction("RETRY_CONNECTION"); });
            // `ShowPopup` may itself have set a step aside. That newer step wins; otherwise the
            // one taken before the call is put back. If the terms were waiting and nothing new was
            // set aside, the terms are kept.
            if (auto replaced = host.TakeReplacedStep()) pending = std::move(replaced);
            host.KeepReplacedStep(std::move(pending));
            return;
        }
    }
    TundrelAndroid::ShowNetworkOfflineDialog("No internet connection.\nPlease check your internet settings.",
                                             "Try Again");
}

void ShowAlertDialog(const std::string& title, const std::string& message) {
    if (PopupUIConfig::UseNewPopupSystem(PopupType::Alert)) {
        if (auto* popup = TundrelPopupManager::Instance().ShowPopup<AlertPopup>(popup_paths::Alert)) {
            popup->Initialize(title, message);
            return;
        }
        // Reached only when the new system is on but gave no popup; with it off, the native dialog
        // opens without an error in the log.
        TundrelLog::LogError(Tag, "Failed to show AlertPopup; falling back to native");
    }
    TundrelAndroid::showAlertDialog(title, message);
}

// Names must match exactly, including case: "UserConsentAction" starts with a capital, the other
// three do not. The text is handed on unchanged, and false tells the caller that nothing was done.
bool Receive(std::string_view method, const std::string& text) {
    using Receiver = void (*)(const std::string&);
    static const std::map<std::string_view, Receiver> receivers = {
        {"UserConsentAction", &UserConsentAction},
        {"setConsentStatus", &SetConsentStatus},
        {"triggerConsentResult", &TriggerConsentResult},
        {"sendUiConsentStatus", &SendUiConsentStatus},
    };
    const auto found = receivers.find(method);
    if (found == receivers.end()) return false;
    found->second(text);
    return true;
}

}  // namespace consent_actions

void Tundrel::ShowComplianceDialog() {
    consent_actions::PinRequest();
}

void Tundrel::ShowAlertDialog(const std::string& title, const std::string& message) {
    // The qualified name is needed: inside this member, a plain `ShowAlertDialog` would find the
    // member itself and recurse without end.
    consent_actions::ShowAlertDialog(title, message);
}

void Tundrel::ShowNetworkOfflineDialog() {
    consent_actions::ShowNetworkOfflineDialog();
}

}  // namespace publisher
