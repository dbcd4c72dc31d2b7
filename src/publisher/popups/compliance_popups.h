/*
 * Declares the popups for consent, blocking notices, errors, gifts and loading, with the paths
 * their templates are registered under. They share the panel, text and closing of BasePopup and
 * add their own buttons and callbacks. A template fills the public references, then the opener
 * calls Initialize with texts and actions, and only then do taps have an effect. The click
 * handlers are public members, so code can call them as a tap would, though without the guard that
 * Initialize puts around most of them.
 */
#pragma once

#include "publisher/compliance/compliance_records.h"
#include "publisher/popups/base_popup.h"

#include <functional>
#include <string>

namespace publisher {

/// Templates of the compliance popups and service notices, by their names.
namespace popup_paths {
// These strings are lookup keys: the opener must ask for the very path that was registered, so use
// the constants and not copies of the text.
constexpr std::string_view Tos = "TundrelUI/Tos/TosPopup";
constexpr std::string_view Vppa = "TundrelUI/Vppa/VppaPopup";
constexpr std::string_view Ccpa = "TundrelUI/Ccpa/CcpaPopup";
constexpr std::string_view Gdpr = "TundrelUI/Gdpr/GdprPopup";
constexpr std::string_view Pin = "TundrelUI/PIN/PinPopup";
constexpr std::string_view Blocked = "TundrelUI/Blocked/BlockedPopup";
constexpr std::string_view ForceUpdate = "TundrelUI/ForceUpdate/ForceUpdatePopup";
constexpr std::string_view NetworkOffline = "TundrelUI/NetworkOffline/NetworkOfflinePopup";
constexpr std::string_view Error = "TundrelUI/Error/ErrorPopup";
constexpr std::string_view Alert = "TundrelUI/AlertPopup/AlertPopup";
constexpr std::string_view Loading = "TundrelUI/Loading/LoadingPopup";
constexpr std::string_view Collectibles = "TundrelUI/Collectibles/CollectiblesPopup";
}  // namespace popup_paths

/// Registers the templates above with the popup host.
void RegisterCompliancePopups();

// Terms and privacy consent with a single accept button; there is no way to decline in the popup
// itself.
class TOSPopup final : public BasePopup {
public:
    Ref<Button> acceptButton;
    // Copies of the addresses given to Initialize, kept with the popup. The links in the body
    // carry their own.
    std::string tosUrl, privacyUrl;

    void Initialize(const std::string& content, const std::string& tosText, const std::string& tosUrl,
                    const std::string& privacyText, const std::string& privacyUrl, const std::string& acceptButtonLabel,
                    std::function<void()> onAccept);
    std::string_view LogTag() const override { return "TOSPopup"; }
    void OnAcceptClicked();

private:
    // May be empty; accepting then just closes the popup.
    std::function<void()> onAcceptCallback;
};

// Consent text in which the product's name is filled in before it is shown.
class VPPAPopup final : public BasePopup {
public:
    Ref<Button> acceptButton;

    void Initialize(const std::string& content, const std::string& acceptButtonLabel, std::function<void()> onAccept);
    std::string_view LogTag() const override { return "VPPAPopup"; }
    void OnAcceptClicked();

private:
    std::function<void()> onAcceptCallback;
};

/// The CCPA choice: one tick box, ticked at first, and a save button.
class CcpaPopup final : public BasePopup {
public:
    // Read when the player saves, not when it changes, so ticking back and forth has no effect
    // until then.
    Ref<Toggle> consentCheckbox;
    Ref<Button> submitButton;
    std::string privacyPolicyUrlValue;

    void Initialize(const std::string& title, const std::string& content, const std::string& privacyPolicyText,
                    const std::string& privacyPolicyUrl, const std::string& declineButtonText,
                    const std::string& agreeButtonText, const std::string& backButtonText,
                    std::function<void()> onAgree, std::function<void()> onDecline);
    std::string_view LogTag() const override { return "CcpaPopup"; }
    void OnSubmitClicked();
    /// Opens the kept privacy policy.
    void OnPrivacyPolicyClicked();

private:
    // Exactly one of the two is chosen for a save.
    std::function<void()> onAgreeCallback, onDeclineCallback;
};

// Asks for agreement with three ways out: agree, decline, or cancel, which reports no answer to
// the opener.
class GdprPopup final : public BasePopup {
public:
    Ref<Button> agreeButton, declineButton, cancelButton;

    void Initialize(const std::string& title, const std::string& content, const std::string& privacyPolicyText,
                    const std::string& privacyPolicyUrl, const std::string& declineButtonText,
                    const std::string& agreeButtonText, const std::string& cancelButtonText,
                    std::function<void()> onAgree, std::function<void()> onDecline);
    std::string_view LogTag() const override { return "GdprPopup"; }
    void OnAgreeClicked();
    void OnDeclineClicked();

private:
    // The common path of agree and decline: close the popup, then run the action given.
    void Answer(const std::function<void()>& action);
    std::function<void()> _onAgree, _onDecline;
};

// A notice built from a Pin record, with a back button as its only button.
class PINPopup final : public BasePopup {
public:
    Ref<Button> backButton;

    void Initialize(const Pin& pinData, const std::string& backButtonLabel, std::function<void()> onBack);
    std::string_view LogTag() const override { return "PINPopup"; }
    void OnBackClicked();

private:
    std::function<void()> onBackCallback;
};

class BlockedPopup final : public BasePopup {
public:
    // A line of its own below the body; when the template lacks it, the warning is logged as an
    // error and not shown.
    Ref<Text> warningText;
    Ref<Button> actionButton;

    void Initialize(const std::string& content, const std::string& warning, const std::string& buttonLabel,
                    std::function<void()> onAction);
    // The tag differs from the class name in its capitals, which matters when searching the log.
    std::string_view LogTag() const override { return "BLOCKEDPopup"; }
    void OnActionClicked();

private:
    std::function<void()> onActionCallback;
};

/// Has no close button: only an update ends it.
class ForceUpdatePopup final : public BasePopup {
public:
    Ref<Text> userIDText;
    // The support button is optional for each showing: Initialize hides it when support is not
    // enabled.
    Ref<Button> updateButton, supportButton;

    void Initialize(const std::string& content, const std::string& buttonLabel, const std::string& supportLabel,
                    bool supportEnabled);
    std::string_view LogTag() const override { return "UpdatePopup"; }

    void OnUpdateClicked();
    void OnSupportClicked();
    /// Back from the store: the popup stays, whether or not the update was made.
    void CheckUpdateOnFocus();
};

// Stays open after a retry for as long as the network cannot be reached.
class NetworkOfflinePopup final : public BasePopup {
public:
    Ref<Button> retryButton;

    void Initialize(const std::string& content, const std::string& buttonLabel, std::function<void()> onRetry);
    std::string_view LogTag() const override { return "NetworkOfflinePopup"; }
    void OnRetryClicked();

private:
    std::function<void()> onRetryCallback;
};

// Shows a message without a title; its callback runs before the popup closes.
class ErrorPopup final : public BasePopup {
public:
    Ref<Button> okButton;

    void Initialize(const std::string& errorMessage, const std::string& buttonLabel, std::function<void()> onOk);
    std::string_view LogTag() const override { return "ErrorPopup"; }
    void OnOkClicked();

private:
    std::function<void()> onOkCallback;
};

/// A server-granted gift, shown before it is applied.
class CollectiblesPopup final : public BasePopup {
public:
    Ref<Button> confirmButton;

    void Initialize(const std::string& message, const std::string& buttonLabel);
    std::string_view LogTag() const override { return "CollectiblesPopup"; }
    void OnConfirmClicked();
};

// A titled message whose button always reads "OK".
class AlertPopup final : public BasePopup {
public:
    Ref<Button> okButton;

    void Initialize(const std::string& title, const std::string& message);
    std::string_view LogTag() const override { return "AlertPopup"; }
    void OnOkClicked();
};

/// A message that closes itself after a while unless something replaces it first.
class LoadingPopup final : public BasePopup {
public:
    void Initialize(const std::string& message, float timeoutSeconds);
    // Overridden so that each way of closing through this method also ends the timer.
    void Close() override;
    std::string_view LogTag() const override { return "LoadingPopup"; }

private:
    void OnDisable() override;
    Task<> AutoClose(float seconds);
    // The running wait, if there is one. Keeping it in a member is what lets a new showing, Close
    // and OnDisable stop it.
    Task<> _autoCloseRoutine;
};

}  // namespace publisher
