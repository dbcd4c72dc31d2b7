/*
 * Builds and fills the popups for the terms, the VPPA text and the PIN request. Registration gives
 * each template its single button, and Initialize later fills in the texts, stores the caller's
 * callback and binds that button to the click handler. The two accept popups hand their callback
 * to CloseThenRun, while the PIN popup hands its own to RunThenClose, so the order of closing and
 * calling back differs between them.
 */
#include "publisher/popups/legal_popups.h"

#include "engine/core/strings.h"
#include "engine/ui/selectable.h"
#include "publisher/popups/hyperlinks.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_templates.h"

namespace publisher {
using namespace popup_templates;

namespace {

constexpr std::string_view ProductName = "Tallyball";

}  // namespace

void RegisterLegalPopups() {
    Register(popup_paths::Tos,
             Frame<TOSPopup>([](TOSPopup& p) { p.acceptButton = p.AddButton("accept", ButtonLook::Primary); }));
    Register(popup_paths::Vppa,
             Frame<VPPAPopup>([](VPPAPopup& p) { p.acceptButton = p.AddButton("accept", ButtonLook::Primary); }));
    Register(popup_paths::Pin,
             Frame<PINPopup>([](PINPopup& p) { p.backButton = p.AddButton("dialog_close", ButtonLook::Primary); }));
}

void TOSPopup::Initialize(const std::string& content, const std::string& tosText, const std::string& tosUrl_,
                          const std::string& privacyText, const std::string& privacyUrl_,
                          const std::string& acceptButtonLabel, std::function<void()> onAccept) {
    Log("Initializing...");
    tosUrl = tosUrl_;
    privacyUrl = privacyUrl_;
    onAcceptCallback = std::move(onAccept);
    SetTitle("");
    // The link entries read the member addresses, so both members have to be assigned before this.
    // The privacy and terms masks are replaced wherever the backend put them in the text.
    SetContent(Cleaned(content, {{std::string(HyperlinkUtils::PRIVACY_MASK), privacyText, privacyUrl},
                                 {std::string(HyperlinkUtils::TERMS_MASK), tosText, tosUrl}}));
    Log("Content set with hyperlinks processed");
    SetUpLinkTaps(*this, true);
    if (!acceptButton) LogError("acceptButton is null!");
    SetLabel(acceptButton.Get(), acceptButtonLabel);
    Finish(*this, PopupType::Tos);
    Bind(acceptButton.Get(), this, Guarded([this] { OnAcceptClicked(); }));
}

void TOSPopup::OnAcceptClicked() {
    Log("Accept clicked");
    // The popup host shows one popup at a time, so the close has to come before the callback if
    // the callback opens the next popup.
    CloseThenRun(*this, onAcceptCallback);
}

void VPPAPopup::Initialize(const std::string& content, const std::string& acceptButtonLabel,
                           std::function<void()> onAccept) {
    Log("Initializing...");
    std::string text = content;
    if (!text.empty())
        for (const std::string_view mask : {"{{name}}", "{{game_name}}", "{game_name}"})
            text = ReplaceAll(text, mask, ProductName);
    SetTitle("");
    SetContent(Cleaned(text));
    // Logs the text with its names filled in but before the cleaning that SetContent receives.
    Log("Content set: " + Opening(text));
    SetLabel(acceptButton.Get(), ToUpper(acceptButtonLabel));
    onAcceptCallback = std::move(onAccept);
    Finish(*this, PopupType::Vppa);
    Bind(acceptButton.Get(), this, Guarded([this] { OnAcceptClicked(); }));
}

void VPPAPopup::OnAcceptClicked() {
    Log("Accept clicked");
    // The accept opens the next popups of the chain, which stay open.
    CloseThenRun(*this, onAcceptCallback);
}

void PINPopup::Initialize(const Pin& pinData, const std::string& backButtonLabel, std::function<void()> onBack) {
    Log("Initializing PIN request");
    onBackCallback = std::move(onBack);
    SetTitle("");
    // Takes one mask more than the terms popup, for the data request link. The addresses are used
    // straight from pinData and are not kept in the popup.
    SetContent(Cleaned(
        pinData.content,
        {{std::string(HyperlinkUtils::PRIVACY_MASK), pinData.privacy_policy_text, pinData.privacy_policy_url},
         {std::string(HyperlinkUtils::TERMS_MASK), pinData.terms_of_service_text, pinData.terms_of_service_url},
         {std::string(HyperlinkUtils::DATA_REQUEST_MASK), pinData.data_request_text, pinData.data_request_url}}));
    Log("Content set with hyperlinks processed");
    SetUpLinkTaps(*this, true);
    Log("Link interaction setup complete");
    Finish(*this, PopupType::Pin);
    if (!backButton) LogError("backButton is null!");
    SetLabel(backButton.Get(), ToUpper(backButtonLabel));
    Bind(backButton.Get(), this, Guarded([this] { OnBackClicked(); }));
}

void PINPopup::OnBackClicked() {
    Log("Back button clicked");
    // The callback gets its turn while this popup is still the current one, unlike in the accept
    // popups.
    RunThenClose(*this, onBackCallback);
}

}  // namespace publisher
