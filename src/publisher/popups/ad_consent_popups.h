#pragma once

#include "publisher/popups/base_popup.h"

#include <functional>
#include <string>

namespace publisher {

/// Templates of the personalized ads choice, by their names.
namespace popup_paths {
constexpr std::string_view Ccpa = "TundrelUI/Ccpa/CcpaPopup";
constexpr std::string_view Gdpr = "TundrelUI/Gdpr/GdprPopup";
}  // namespace popup_paths

/// Registers the templates above with the popup host.
void RegisterAdConsentPopups();

/// The CCPA choice: one tick box, ticked at first, and a save button.
class CcpaPopup final : public BasePopup {
public:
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
    std::function<void()> onAgreeCallback, onDeclineCallback;
};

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
    void Answer(const std::function<void()>& action);
    std::function<void()> _onAgree, _onDecline;
};

}  // namespace publisher
