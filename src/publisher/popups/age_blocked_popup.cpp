/*
 * Shows the notice that ends the game for a player who is too young. The template sets the fixed
 * texts and labels when it is built, and Initialize adds the two addresses, the click handlers and
 * the final layout. The legal buttons open their pages and leave the popup up; OK asks the frame
 * loop to quit.
 */
#include "publisher/popups/age_blocked_popup.h"

#include "engine/scene/frame_loop.h"
#include "engine/ui/selectable.h"
#include "publisher/popups/hyperlinks.h"
#include "publisher/popups/popup_manager.h"

namespace publisher {
namespace {

constexpr std::string_view Title = "Sorry!";
constexpr std::string_view Message = "You are not old enough to play this game.";

}  // namespace

void RegisterAgeBlockedPopup() {
    // BuildFrame has to come before the setters and AddButton, which fill in or extend what it
    // makes.
    TundrelPopupManager::RegisterTemplate(std::string(popup_paths::AgeBlocked), [](GameObject& root) -> BasePopup& {
        auto& popup = root.Add<AgeBlockedPopup>();
        popup.BuildFrame(root);
        popup.SetTitle(std::string(Title));
        popup.SetContent(std::string(Message));
        popup.okButton = popup.AddButton("dialog_action", ButtonLook::Primary);
        BasePopup::SetLabel(popup.okButton.Get(), "OK");
        popup.termsOfServiceButton = popup.AddButton("popup_terms", ButtonLook::Quiet);
        BasePopup::SetLabel(popup.termsOfServiceButton.Get(), "Terms of Service");
        popup.privacyPolicyButton = popup.AddButton("popup_privacy", ButtonLook::Quiet);
        BasePopup::SetLabel(popup.privacyPolicyButton.Get(), "Privacy Policy");
        return popup;
    });
}

void AgeBlockedPopup::Initialize(const std::string& tosUrl, const std::string& ppUrl) {
    Log("Initializing age blocked popup");
    _tosUrl = tosUrl;
    _ppUrl = ppUrl;
    // Bind reports a missing button by returning false, which is logged by name and does not stop
    // the rest of the setup.
    const auto attach = [this](Ref<Button>& button, std::string_view name, void (AgeBlockedPopup::*handler)()) {
        if (!Bind(button.Get(), this, Guarded([this, handler] { (this->*handler)(); })))
            LogError(std::string(name) + " is missing on AgeBlockedPopup");
    };
    attach(termsOfServiceButton, "termsOfServiceButton", &AgeBlockedPopup::OnTermsOfServiceClicked);
    attach(privacyPolicyButton, "privacyPolicyButton", &AgeBlockedPopup::OnPrivacyPolicyClicked);
    attach(okButton, "okButton", &AgeBlockedPopup::OnOkClicked);
    // Must come before Arrange, which gives no room to a row whose only button is hidden. Hiding
    // both legal buttons takes 2 * (110 + 28) = 276 units off the fixed height.
    if (termsOfServiceButton) termsOfServiceButton->Object().SetActive(!_tosUrl.empty());
    if (privacyPolicyButton) privacyPolicyButton->Object().SetActive(!_ppUrl.empty());
    ApplyStyle(PopupType::AgeBlocked);
    // Last, because the layout is measured once from what is shown at this point.
    Arrange(TundrelPopupManager::ReferenceResolution.y * TundrelPopupManager::maxScreenHeightRatio);
}

void AgeBlockedPopup::OnTermsOfServiceClicked() {
    Log("Opening Terms of Service");
    HyperlinkUtils::OpenURL(_tosUrl);
}

void AgeBlockedPopup::OnPrivacyPolicyClicked() {
    Log("Opening Privacy Policy");
    HyperlinkUtils::OpenURL(_ppUrl);
}

void AgeBlockedPopup::OnOkClicked() {
    Log("OK button clicked - quitting application");
    FrameLoop::RequestQuit();
}

}  // namespace publisher
