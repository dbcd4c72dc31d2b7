/*
 * Builds the two popups that ask about personalized ads and passes the player's answer to the
 * caller's callbacks. Registration supplies templates with their buttons still unlabelled;
 * Initialize then fills in texts, links and handlers, and has to run before a click can do
 * anything. An answer closes the popup first and runs the callback afterwards, with exceptions
 * logged. The CCPA popup reads its tick box when the player saves, while the GDPR popup has a
 * button for each answer and one that leaves without answering.
 */
#include "publisher/popups/ad_consent_popups.h"

#include "engine/core/strings.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "publisher/popups/hyperlinks.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_style_applier.h"
#include "publisher/popups/popup_templates.h"
#include "publisher/popups/popup_ui_config.h"

namespace publisher {
using namespace popup_templates;

// Rows are laid out in the order they are added, so the order of the Add calls is the order on the
// panel from top to bottom.
void RegisterAdConsentPopups() {
    Register(popup_paths::Ccpa, Frame<CcpaPopup>([](CcpaPopup& p) {
                 p.consentCheckbox = p.AddCheckbox("consent_toggle", "Allow personalized ads");
                 p.submitButton = p.AddButton("accept", ButtonLook::Primary);
             }));
    Register(popup_paths::Gdpr, Frame<GdprPopup>([](GdprPopup& p) {
                 p.agreeButton = p.AddButton("accept", ButtonLook::Primary);
                 p.declineButton = p.AddButton("decline", ButtonLook::Secondary);
                 p.cancelButton = p.AddButton("dialog_close", ButtonLook::Quiet);
             }));
}

// The unnamed parameters are the button texts, which this popup ignores: it has a single button
// with a fixed label.
void CcpaPopup::Initialize(const std::string& title, const std::string& content, const std::string& privacyPolicyText,
                           const std::string& privacyPolicyUrl, const std::string&, const std::string&,
                           const std::string&, std::function<void()> onAgree, std::function<void()> onDecline) {
    Log("Initializing personalized ads popup");
    onAgreeCallback = std::move(onAgree);
    onDeclineCallback = std::move(onDecline);
    privacyPolicyUrlValue = privacyPolicyUrl;
    SetTitle(title);
    SetContent(Cleaned(content, {{std::string(HyperlinkUtils::PRIVACY_MASK), privacyPolicyText, privacyPolicyUrl}}));
    Log("Content set with hyperlinks processed");
    if (contentText) {
        // The link handler sits on the text's object, so it checks a Ref to the popup before using
        // it.
        Ref<CcpaPopup> self(this);
        contentText->Object().Add<LinkClickHandler>().Initialize(contentText, [self](const std::string& url) {
            if (!self) return;
            self->Log("Privacy policy link clicked: " + url);
            // The tapped address is only logged; what opens is the address kept from Initialize.
            self->OnPrivacyPolicyClicked();
        });
    }
    Log("Link interaction setup complete");
    if (consentCheckbox) {
        consentCheckbox->SetIsOn(true, false);
        // Clearing first keeps a repeated Initialize from stacking handlers. The handler itself
        // only logs, as the choice is read on submit.
        consentCheckbox->OnValueChanged.Clear();
        consentCheckbox->OnValueChanged.Subscribe(
            this, [this](bool isOn) { Log(fmt::format("Checkbox changed to: {}", isOn ? "True" : "False")); });
    } else {
        LogError("consentCheckbox is null!");
    }
    if (!submitButton) LogError("submitButton is null!");
    SetLabel(submitButton.Get(), "SAVE");
    Finish(*this, PopupType::Ccpa);
    Bind(submitButton.Get(), this, Guarded([this] { OnSubmitClicked(); }));
}

void CcpaPopup::OnSubmitClicked() {
    // A missing tick box counts as a refusal, so consent is never assumed without a ticked box.
    const bool agreed = consentCheckbox && consentCheckbox->IsOn();
    // A copy, so that the callback does not depend on this popup's members once the popup is
    // closed.
    const auto action = agreed ? onAgreeCallback : onDeclineCallback;
    Log(agreed ? "User AGREED to personalized ads" : "User DECLINED personalized ads");
    // The popup closes first: the action may open the next one.
    TundrelPopupManager::Instance().CloseCurrentPopup();
    // A std::exception from the callback is logged here and does not reach the click's caller.
    try {
        if (action) action();
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

void CcpaPopup::OnPrivacyPolicyClicked() {
    if (privacyPolicyUrlValue.empty()) return Log("Privacy policy URL is empty");
    HyperlinkUtils::OpenURL(privacyPolicyUrlValue);
}

void GdprPopup::Initialize(const std::string& title, const std::string& content, const std::string& privacyPolicyText,
                           const std::string& privacyPolicyUrl, const std::string& declineButtonText,
                           const std::string& agreeButtonText, const std::string& cancelButtonText,
                           std::function<void()> onAgree, std::function<void()> onDecline) {
    Log("Initializing GDPR ads consent popup");
    _onAgree = std::move(onAgree);
    _onDecline = std::move(onDecline);
    SetTitle(title);
    SetContent(Cleaned(content, {{std::string(HyperlinkUtils::PRIVACY_MASK), privacyPolicyText, privacyPolicyUrl}}));
    SetUpLinkTaps(*this, false);
    // Skips a button the template lacks. An empty text leaves the label as it is, and any other is
    // shown in capitals.
    const auto bind = [this](Ref<Button>& button, const std::string& label, std::function<void()> handler) {
        if (!button) return;
        if (!label.empty()) SetLabel(button.Get(), ToUpper(label));
        Bind(button.Get(), this, Guarded(std::move(handler)));
    };
    bind(agreeButton, agreeButtonText, [this] { OnAgreeClicked(); });
    bind(declineButton, declineButtonText, [this] { OnDeclineClicked(); });
    // An empty cancel text becomes "Back" and so shows as "BACK". This button closes the popup and
    // calls neither callback, so the question stays unanswered.
    bind(cancelButton, cancelButtonText.empty() ? "Back" : cancelButtonText, [this] { Close(); });
    Finish(*this, PopupType::Gdpr);
    const PopupStyleData* style = PopupUIStyleConfig::GetStyle(PopupType::Gdpr);
    // Gives the decline button's face the secondary colour of the style. If the style, its layout,
    // the button, the face or a readable colour is missing, the face keeps the colour it has by
    // now.
    if (style && style->layout && declineButton)
        if (const auto color = PopupStyleApplier::ParseHexColor(style->layout->buttonSecondary, true))
            if (auto* face = declineButton->face ? declineButton->face->Object().Get<UiImage>() : nullptr)
                face->color = *color;
}

void GdprPopup::OnAgreeClicked() {
    Answer(_onAgree);
}

void GdprPopup::OnDeclineClicked() {
    Answer(_onDecline);
}

// Shared end of both answers. The parameter refers to a member of this popup, so it is copied
// before the popup closes and the copy is what runs.
void GdprPopup::Answer(const std::function<void()>& action) {
    const auto run = action;
    TundrelPopupManager::Instance().CloseCurrentPopup();
    try {
        if (run) run();
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

}  // namespace publisher
