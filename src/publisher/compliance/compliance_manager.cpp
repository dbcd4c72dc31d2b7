/*
 * Runs the consent and blocking steps of start-up from the compliance records in the open
 * response: forced update, blocked user, terms, VPPA, then CCPA and GDPR ad consent. A step
 * prefers the new popup system and falls back to a native dialog when that system is off for it or
 * its popup does not open. Accepting the terms leads to the VPPA notice if one is due, and
 * otherwise to `EndConsent`, which starts the game and asks the two privacy questions. Answers are
 * queued as requests on the core, and the CCPA and GDPR ones are also raised as events.
 */
#include "publisher/compliance/compliance_manager.h"

#include "engine/core/immortal.h"
#include "platform/settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/popups/ad_consent_popups.h"
#include "publisher/popups/legal_popups.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_ui_config.h"
#include "publisher/popups/service_popups.h"
#include "publisher/startup/tundrel_ui.h"

#include <memory>

namespace publisher {
namespace {

constexpr std::string_view Tag = "COMPLIANCE";
constexpr std::string_view Flow = "TUNDREL-FLOW";

// The holder of the single manager. It is empty until `GetInstance` fills it, and `Existing` reads
// it without filling it.
std::unique_ptr<TundrelComplianceManager>& TheInstance() {
    return Immortal<std::unique_ptr<TundrelComplianceManager>>();
}

// Wraps the body in a request for the path and puts it on the core's queue; with no core the
// request is dropped. The body is a template parameter, so any request struct can be passed.
void Queue(std::string_view path, const auto& body) {
    if (TundrelCore* core = TundrelCore::Instance())
        core->AddToQueue(TundrelRequest(TundrelConstants::ApiUrl(path), body));
}

}  // namespace

ComplianceRequestData ComplianceRequestData::Create() {
    ComplianceRequestData body;
    // Needs a live core: the session id and the user id are both read from it. The other two
    // `Create` functions below need it for the session id.
    TundrelCore& core = *TundrelCore::Instance();
    body.FillBaseData(core.GetCurrentSession().GetSessionID());
    body.user_id = core.userId;
    return body;
}

CcpaGdprStatusRequestData CcpaGdprStatusRequestData::Create(bool accepted) {
    CcpaGdprStatusRequestData body;
    body.FillBaseData(TundrelCore::Instance()->GetCurrentSession().GetSessionID());
    body.accepted = accepted;
    return body;
}

GDPRRequest GDPRRequest::CreateGdprRequest(std::string idfa, std::string idfv) {
    GDPRRequest body;
    body.FillBaseData(TundrelCore::Instance()->GetCurrentSession().GetSessionID());
    // Both ids are taken by value and moved in, so a caller that passes temporaries pays for no
    // extra copy.
    body.idfa = std::move(idfa);
    body.idfv = std::move(idfv);
    return body;
}

// The response counts on the first call only, when the manager is made. Later calls return the
// same manager and ignore their argument; `UpdateOpenResponse` is the way to change it.
TundrelComplianceManager& TundrelComplianceManager::GetInstance(const OpenResponse& openResponse) {
    auto& instance = TheInstance();
    if (!instance) instance.reset(new TundrelComplianceManager(openResponse));
    return *instance;
}

// Null until `GetInstance` has run, for callers that have no open response to build one from.
TundrelComplianceManager* TundrelComplianceManager::Existing() {
    return TheInstance().get();
}

// Later checks read the new records, while a reopen handler set earlier goes on with the record it
// was given.
void TundrelComplianceManager::UpdateOpenResponse(const OpenResponse& openResponse) {
    _openResponse = openResponse;
}

bool TundrelComplianceManager::UseNewPopupSystem(PopupType popupType) {
    return PopupUIConfig::UseNewPopupSystem(popupType);
}

// Allocated once and never deleted, so listeners can still reach it while statics are destroyed.
// The GDPR event below is kept the same way.
Event<bool>& TundrelComplianceManager::OnCCPAStateChangeEvent() {
    static Event<bool>& event = *new Event<bool>;
    return event;
}

Event<bool>& TundrelComplianceManager::OnGDPRStateChangeEvent() {
    static Event<bool>& event = *new Event<bool>;
    return event;
}

bool TundrelComplianceManager::IsForceUpdateNeeded() const {
    const std::string& minimum = _openResponse.internal_config.min_app_version;
    // An empty minimum means that no version is demanded. Otherwise a comparison result of -1 is
    // the one that asks for the update, so an app at the minimum itself passes.
    return !minimum.empty() && VersionCheckUtils::CompareVersions(platform::AppVersion(), minimum) == -1;
}

// Builds the popup texts from remote config in two layers of fallback. Missing, unparsable or
// non-object config gives the built-in texts as a whole; in a good object, empty fields are filled
// one by one. With content "New levels" and both other texts empty, the popup shows "New levels"
// with the built-in button and support texts.
ForceUpdateConfig TundrelComplianceManager::GetForceUpdateConfig() {
    ForceUpdateConfig builtIn;
    const std::string text = RemoteConfig::GetInstance().Get("force_update_config", "");
    if (text.empty()) return builtIn;
    try {
        const Json json = ParseJson(text);
        if (!json.is_object()) return builtIn;
        ForceUpdateConfig config = FromJson<ForceUpdateConfig>(json);
        if (config.content.empty()) config.content = builtIn.content;
        if (config.buttonText.empty()) config.buttonText = builtIn.buttonText;
        if (config.supportText.empty()) config.supportText = builtIn.supportText;
        return config;
    } catch (const std::exception& error) {
        TundrelLog::LogError(Tag, std::string("Error parsing force_update_config: ") + error.what());
        return builtIn;
    }
}

// True means that the player must update and start-up must not go on, whichever dialog was used.
// The seen event is sent before the dialog is chosen, so it covers both kinds and goes out again
// on each call that finds the app too old.
bool TundrelComplianceManager::CheckForceUpdate() {
    if (!IsForceUpdateNeeded()) return false;
    Params params = Params::New().Set("version_seen", std::string(platform::AppVersion()));
    Tundrel::CustomEvent("force_update_seen", -1, "", 0, &params);
    if (UseNewPopupSystem(PopupType::ForceUpdate)) {
        TundrelLog::Log(Tag, "CheckForceUpdate - Using New Popup System");
        const ForceUpdateConfig config = GetForceUpdateConfig();
        if (auto* popup = TundrelPopupManager::Instance().ShowPopup<ForceUpdatePopup>(popup_paths::ForceUpdate)) {
            popup->Initialize(config.content, config.buttonText, config.supportText,
                              _openResponse.internal_config.support_enabled);
            return true;
        }
    }
    // Also when the popup cannot open: start-up stops here, so something must say why.
    TundrelAndroid::showForceUpdate("Update needed", "Please update your application");
    return true;
}

// True means that the user is blocked and a dialog was asked for; false lets start-up continue.
bool TundrelComplianceManager::ShowBlockedPopUp() {
    const auto blocked = ComplianceMember<ComplianceBlockedResponse>(_openResponse.compliance.blocked);
    if (!blocked.is_blocked) return false;
    if (UseNewPopupSystem(PopupType::Blocked)) {
        TundrelLog::Log(Tag, "ShowBlockedPopUp - Using New Popup System");
        if (auto* popup = TundrelPopupManager::Instance().ShowPopup<BlockedPopup>(popup_paths::Blocked)) {
            // The popup's callback withdraws a deletion request. The popup is not given the title,
            // which goes to the native dialog alone.
            popup->Initialize(blocked.content, blocked.warning_text, blocked.button_text,
                              [] { consent_actions::UserConsentAction("DELETE_REQUEST_CANCEL"); });
            return true;
        }
    }
    TundrelAndroid::showBlockedDialog({blocked.title, blocked.content, blocked.warning_text, blocked.button_text});
    return true;
}

// Decides what the player sees first. Required terms win and the callback gets true; a due VPPA
// notice comes next; with neither, the callback gets false. For a player with both due, the terms
// are shown now and the VPPA notice waits for `SendTosAccept`.
void TundrelComplianceManager::ShowTosAndPp(OnOpenResult onOpen) {
    _onOpen = std::move(onOpen);
    const Json& tosJson = _openResponse.compliance.tos;
    const auto tos = ComplianceMember<ComplianceTosResponse>(tosJson);
    // A null or missing terms record is the empty one: the start-up screen reads no fields of it.
    const Json tosRecord = tosJson.is_object() ? tosJson : Json::object();
    if (tos.required) {
        TundrelLog::Log(Flow, "1. TundrelComplianceManager - ShowTosAndPp - TOS REQUIRED");
        // The start-up screen is told before the event is logged, and the event needs its adapter
        // while the callback does not.
        if (_onOpen) _onOpen(true, tosRecord);
        if (const TundrelCore* core = TundrelCore::Instance(); core && core->QuorvaPublishingTundrelAdapter)
            core->QuorvaPublishingTundrelAdapter->LogShowTosEvent();
        return;
    }
    if (ShouldShowVppa()) {
        // The callback is not called on this path; the flow goes on from `SendVppaAccept` once the
        // notice is accepted.
        ShowVppa(ComplianceMember<ComplianceTosResponse>(_openResponse.compliance.vppa));
        return;
    }
    TundrelLog::Log(Flow, "1. TundrelComplianceManager - ShowTosAndPp - TOS NOT REQUIRED");
    if (_onOpen) _onOpen(false, tosRecord);
}

bool TundrelComplianceManager::ShouldShowVppa() const {
    // Both must agree: the remote switch, which counts as on when it is not set, and the record's
    // own `required`. The switch can thus hide a required notice but not force one that is not
    // required.
    return RemoteConfig::GetInstance().GetBool("show_vppa", true) &&
           ComplianceMember<ComplianceTosResponse>(_openResponse.compliance.vppa).required;
}

void TundrelComplianceManager::ShowVppa(const ComplianceTosResponse& vppa) {
    if (UseNewPopupSystem(PopupType::Vppa)) {
        TundrelLog::Log(Tag, "ShowVppa - Using New Popup System");
        TundrelPopupManager& host = TundrelPopupManager::Instance();
        if (auto* popup = host.ShowPopup<VPPAPopup>(popup_paths::Vppa)) {
            popup->Initialize(vppa.content, vppa.consent_text_action_button, [this] { SendVppaAccept(); });
            // Captures its own copy of the record, because the reference passed in may be gone by
            // the time the popup is reopened. Reopening runs the whole choice again, native
            // fallback included.
            host.SetReopen([this, vppa] { ShowVppa(vppa); });
            return;
        }
    }
    // No callback goes with the native dialog; its answer comes back by method name through the
    // core.
    TundrelAndroid::ShowVppaDialog(vppa.content, vppa.consent_text_action_button);
}

// Queues the acceptance first, then shows the VPPA notice or ends the flow. `EndConsent` is left
// to `SendVppaAccept` when a notice is due, so it does not run before that notice is accepted.
void TundrelComplianceManager::SendTosAccept() {
    Queue(TundrelConstants::TosAcceptPath, ComplianceRequestData::Create());
    if (ShouldShowVppa())
        ShowVppa(ComplianceMember<ComplianceTosResponse>(_openResponse.compliance.vppa));
    else
        EndConsent();
}

void TundrelComplianceManager::SendVppaAccept() {
    Queue(TundrelConstants::VppaAcceptPath, ComplianceRequestData::Create());
    EndConsent();
}

// The common end of the terms and VPPA paths. The screen, the social network and the publishing
// adapter are each optional, and a missing one does not hold up the others. The two privacy
// questions come last, and each returns at once unless its record is required.
void TundrelComplianceManager::EndConsent() {
    if (TundrelUI* screen = TundrelUI::Instance()) screen->PlayGame();
    if (const TundrelCore* core = TundrelCore::Instance()) {
        if (core->SocialNetworkTundrelAdapter) core->SocialNetworkTundrelAdapter->AllowDataTracking();
        if (core->QuorvaPublishingTundrelAdapter) core->QuorvaPublishingTundrelAdapter->LogAcceptTosEvent();
    }
    ShowCcpa();
    ShowGdprAdConsent();
}

// Shared by CCPA and GDPR, whose records have the same shape. `type` picks the popup class,
// `action` tells the native dialog which consent it asks for, and `answer` gets true for agree and
// false for decline.
void TundrelComplianceManager::ShowCcpaLike(PopupType type, const ComplianceCcpaResponse& record,
                                            std::string_view action, std::function<void(bool)> answer) {
    const bool isCcpa = type == PopupType::Ccpa;
    if (UseNewPopupSystem(type)) {
        TundrelLog::Log(Tag,
                        isCcpa ? "ShowCcpa - Using New Popup System" : "ShowGdprAdConsent - Using New Popup System");
        TundrelPopupManager& host = TundrelPopupManager::Instance();
        // Both lambdas hold their own copy of `answer`, since the popup calls them after this
        // function has returned.
        const auto agree = [answer] { answer(true); };
        const auto decline = [answer] { answer(false); };
        bool isShown = false;
        if (isCcpa) {
            if (auto* popup = host.ShowPopup<CcpaPopup>(popup_paths::Ccpa)) {
                // Mind the order: the decline text comes before the agree text, but the agree
                // callback comes before the decline one. Swapped callbacks would still compile and
                // record the opposite choice.
                popup->Initialize(record.title, record.content, record.privacy_policy_text, record.privacy_policy_url,
                                  record.decline_text_action_button, record.agree_text_action_button,
                                  record.back_to_game_text_action_button, agree, decline);
                isShown = true;
            }
        } else if (auto* popup = host.ShowPopup<GdprPopup>(popup_paths::Gdpr)) {
            popup->Initialize(record.title, record.content, record.privacy_policy_text, record.privacy_policy_url,
                              record.decline_text_action_button, record.agree_text_action_button,
                              record.back_to_game_text_action_button, agree, decline);
            isShown = true;
        }
        if (isShown) {
            // `action` is a view, so it is copied into a string that lives as long as the handler;
            // `record` and `answer` are copied for the same reason. The handler calls this
            // function again, which sets a fresh handler for the next time.
            host.SetReopen([this, type, record, action = std::string(action), answer] {
                ShowCcpaLike(type, record, action, answer);
            });
            return;
        }
    }
    // The fields are given by position, so they must follow the order of the native dialog struct.
    // The answer callback is not passed on here, which leaves `action` to tell the two questions
    // apart.
    TundrelAndroid::ShowCcpaDialog({std::string(action), record.title, record.content, record.privacy_policy_text,
                                    record.privacy_policy_url, record.decline_text_action_button,
                                    record.agree_text_action_button, record.back_to_game_text_action_button});
}

void TundrelComplianceManager::ShowCcpa() {
    const auto ccpa = ComplianceMember<ComplianceCcpaResponse>(_openResponse.compliance.ccpa);
    if (!ccpa.required) return;
    // The native action name and the sender of the answer belong together: an agreed CCPA popup
    // ends in `SendCcpaStatus(true)`.
    ShowCcpaLike(PopupType::Ccpa, ccpa, "CCPA", [this](bool agreed) { SendCcpaStatus(agreed); });
}

void TundrelComplianceManager::ShowGdprAdConsent() {
    // Reads the GDPR record through the CCPA response type, as both have the same fields.
    const auto gdpr = ComplianceMember<ComplianceCcpaResponse>(_openResponse.compliance.gdpr_ad_consent);
    if (!gdpr.required) return;
    ShowCcpaLike(PopupType::Gdpr, gdpr, "GDPR_AD_CONSENT", [this](bool agreed) { SendGdprAdConsentStatus(agreed); });
}

// Applies the choice on the phone first, to analytics and attribution, then queues it for the
// backend. Listeners are told last, so they run when both adapters have already been given the new
// choice.
void TundrelComplianceManager::SendCcpaStatus(bool accepted) {
    const TundrelRequest request(TundrelConstants::ApiUrl(TundrelConstants::CcpaStatusPath),
                                 CcpaGdprStatusRequestData::Create(accepted));
    SetAnalyticsConsentForCcpa(accepted);
    SetTrackThirdPartySharingForCcpa(accepted);
    if (TundrelCore* core = TundrelCore::Instance()) core->AddToQueue(request);
    OnCCPAStateChangeEvent().Raise(accepted);
}

// Unlike the CCPA answer, this one sets no adapter here; whatever must react to it has to listen
// to the event.
void TundrelComplianceManager::SendGdprAdConsentStatus(bool accepted) {
    Queue(TundrelConstants::GdprStatusPath, CcpaGdprStatusRequestData::Create(accepted));
    OnGDPRStateChangeEvent().Raise(accepted);
}

// Does nothing without a core or an analytics adapter, and the choice is not kept here for an
// adapter that registers later. The attribution call below behaves the same way.
void TundrelComplianceManager::SetAnalyticsConsentForCcpa(bool accepted) {
    if (const TundrelCore* core = TundrelCore::Instance(); core && core->AnalyticsTundrelAdapter)
        core->AnalyticsTundrelAdapter->SetConsentForCcpa(accepted);
}

void TundrelComplianceManager::SetTrackThirdPartySharingForCcpa(bool accepted) {
    if (const TundrelCore* core = TundrelCore::Instance(); core && core->AttributionTundrelAdapter)
        core->AttributionTundrelAdapter->SetTrackThirdPartySharingForCcpa(accepted);
}

// Callers share one object, so a result written through one reference is seen through the others.
IdfaConsentResult& IdfaConsentResult::GetInstance() {
    return Immortal<IdfaConsentResult>();
}

}  // namespace publisher
