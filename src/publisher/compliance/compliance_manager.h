#pragma once

#include "engine/engine.h"
#include "publisher/compliance/compliance_records.h"
#include "publisher/core/open_response.h"
#include "publisher/popups/popup_type.h"

#include <functional>
#include <string>

namespace publisher {

using namespace engine;

/// The chain of compliance steps before the game may load: forced update, blocked user, terms, video privacy, then
/// the CCPA and GDPR advertising questions. Each step is an in-engine popup or a native dialog; each answer is queued
/// for the backend and starts the next step. Nothing of it is stored: every start reads the open response again.
class TundrelComplianceManager {
public:
    using OnOpenResult = std::function<void(bool gdprRequired, const Json& tos)>;

    static TundrelComplianceManager& GetInstance(const OpenResponse& openResponse);
    /// Null until the first `GetInstance`.
    static TundrelComplianceManager* Existing();

    void UpdateOpenResponse(const OpenResponse& openResponse);
    static bool UseNewPopupSystem(PopupType popupType);

    /// True when a forced update is shown: start-up must stop.
    bool CheckForceUpdate();
    bool IsForceUpdateNeeded() const;
    static ForceUpdateConfig GetForceUpdateConfig();
    /// Shows the blocked notice when the user is blocked; true then.
    bool ShowBlockedPopUp();
    void ShowAgeBlockedPopUp() {}

    void ShowTosAndPp(OnOpenResult onOpen);
    bool ShouldShowVppa() const;
    void ShowVppa(const ComplianceTosResponse& vppa);
    void SendTosAccept();
    void SendVppaAccept();
    void EndConsent();
    void ShowCcpa();
    void ShowGdprAdConsent();
    void SendCcpaStatus(bool accepted);
    void SendGdprAdConsentStatus(bool accepted);
    void SetAnalyticsConsentForCcpa(bool accepted);
    void SetTrackThirdPartySharingForCcpa(bool accepted);

    /// The answer of the blocked notice: ask for a new user, and go on with its open response.
    void RequestNewUser();

    ComplianceTosResponse Tos() const { return ComplianceMember<ComplianceTosResponse>(_openResponse.compliance.tos); }
    const OpenResponse& GetOpenResponse() const { return _openResponse; }

    /// True = the user agreed.
    static Event<bool>& OnCCPAStateChangeEvent();
    static Event<bool>& OnGDPRStateChangeEvent();

private:
    explicit TundrelComplianceManager(const OpenResponse& openResponse) : _openResponse(openResponse) {}
    void ShowCcpaLike(PopupType type, const ComplianceCcpaResponse& record, std::string_view action,
                      std::function<void(bool)> answer);

    OpenResponse _openResponse;
    OnOpenResult _onOpen;
    bool _isAskingForNewUser = false;
};

/// The platform's tracking-consent answer, which the start-up screen and the ad wrapper poll.
class IdfaConsentResult {
public:
    enum class Status { Waiting = 0, Resolved = 1 };

    static IdfaConsentResult& GetInstance();
    Status GetStatus() const { return _status; }
    void SetStatus(Status status) { _status = status; }
    const std::string& GetIdfaResultValue() const { return _idfaResultValue; }
    void SetIdfaResultValue(std::string value) { _idfaResultValue = std::move(value); }

private:
    Status _status = Status::Waiting;
    std::string _idfaResultValue;
};

/// The answers that reach the core from the native side and from the facade.
namespace consent_actions {

/// The action text of a native compliance dialog; any other text is ignored.
void UserConsentAction(const std::string& userAction);
void TriggerConsentResult(const std::string& message);
void SetConsentStatus(const std::string& message);
void SendUiConsentStatus(const std::string& message);
/// The personal-data request, as a routine of the core.
void PinRequest();
/// The offline notice; when a connection comes back, the step it replaced is shown again.
void ShowNetworkOfflineDialog();
void ShowAlertDialog(const std::string& title, const std::string& message);
/// The native side's answers by method name that belong here; false for any other method.
bool Receive(std::string_view method, const std::string& text);

}  // namespace consent_actions

}  // namespace publisher
