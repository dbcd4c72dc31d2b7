#pragma once

#include "publisher/popups/base_popup.h"

#include <string>

namespace publisher {

namespace popup_paths {
constexpr std::string_view AgeBlocked = "TundrelUI/AgeBlocked/AgeBlockedPopup";
}  // namespace popup_paths

/// Registers the age-blocked notice with the popup host.
void RegisterAgeBlockedPopup();

/// Tells a player who is too young that the game ends here: the legal pages can still be read, and OK quits.
class AgeBlockedPopup final : public BasePopup {
public:
    Ref<Button> termsOfServiceButton, privacyPolicyButton, okButton;

    /// A button is shown only for an address that is not empty.
    void Initialize(const std::string& tosUrl, const std::string& ppUrl);
    std::string_view LogTag() const override { return "AgeBlockedPopup"; }
    void OnTermsOfServiceClicked();
    void OnPrivacyPolicyClicked();
    void OnOkClicked();

private:
    std::string _tosUrl, _ppUrl;
};

}  // namespace publisher
