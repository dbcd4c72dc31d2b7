/*
 * Declares the three legal popups and the template names they are opened by. Each is opened
 * through the popup host, which builds it from its registered template, and Initialize then has to
 * be called to give it text and a working button.
 */
#pragma once

#include "publisher/compliance/compliance_records.h"
#include "publisher/popups/base_popup.h"

#include <functional>
#include <string>

namespace publisher {

/// Templates of the legal texts the player accepts or reads, by their names.
namespace popup_paths {
constexpr std::string_view Tos = "TundrelUI/Tos/TosPopup";
constexpr std::string_view Vppa = "TundrelUI/Vppa/VppaPopup";
constexpr std::string_view Pin = "TundrelUI/PIN/PinPopup";
}  // namespace popup_paths

/// Registers the templates above with the popup host.
void RegisterLegalPopups();

class TOSPopup final : public BasePopup {
public:
    // Filled in by the template's builder, so it is set before Initialize runs.
    Ref<Button> acceptButton;
    // The addresses of the latest Initialize, readable by other code while the popup is open.
    std::string tosUrl, privacyUrl;

    void Initialize(const std::string& content, const std::string& tosText, const std::string& tosUrl,
                    const std::string& privacyText, const std::string& privacyUrl, const std::string& acceptButtonLabel,
                    std::function<void()> onAccept);
    std::string_view LogTag() const override { return "TOSPopup"; }
    void OnAcceptClicked();

private:
    // Kept from Initialize until the button is clicked.
    std::function<void()> onAcceptCallback;
};

class VPPAPopup final : public BasePopup {
public:
    Ref<Button> acceptButton;

    void Initialize(const std::string& content, const std::string& acceptButtonLabel, std::function<void()> onAccept);
    std::string_view LogTag() const override { return "VPPAPopup"; }
    void OnAcceptClicked();

private:
    std::function<void()> onAcceptCallback;
};

class PINPopup final : public BasePopup {
public:
    // The popup's only button, so a click on it always ends in OnBackClicked.
    Ref<Button> backButton;

    void Initialize(const Pin& pinData, const std::string& backButtonLabel, std::function<void()> onBack);
    std::string_view LogTag() const override { return "PINPopup"; }
    void OnBackClicked();

private:
    std::function<void()> onBackCallback;
};

}  // namespace publisher
