/*
 * Builds the consent and service popups, fills them and answers their taps. Registration hands the
 * popup host a builder per path, which adds the popup component, lays out the shared frame and
 * appends that popup's own rows. Initialize must follow before the popup is of use: it sets the
 * title and body, keeps the opener's callbacks, styles and arranges the panel and binds the
 * buttons. A tap then comes back to a handler that closes the popup and runs the kept callback, in
 * an order that differs from popup to popup. The host's notion of the current popup is the shared
 * state these handlers work against.
 */
#include "publisher/popups/compliance_popups.h"

#include "engine/core/strings.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/popups/hyperlinks.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_style_applier.h"
#include "publisher/popups/popup_ui_config.h"
#include "publisher/storage/storage_manager.h"

namespace publisher {
namespace {

// Takes the place of the name marks in the VPPA text.
constexpr std::string_view ProductName = "Tallyball";
constexpr std::size_t LoggedCharacters = 50;

// Placeholders become links first and the cleaning runs on the result, so CleanText also sees
// whatever markup the link step produced. Without links that step is skipped.
std::string Cleaned(const std::string& text, const std::vector<HyperlinkData>& links = {}) {
    return HyperlinkUtils::CleanText(links.empty() ? text : HyperlinkUtils::ProcessHyperlinks(text, links));
}

// The dots are added whatever the length, so a text of "Hello" is logged as "Hello..." and the
// dots do not prove that something was cut.
std::string Opening(std::string_view text) {
    return std::string(FirstCharacters(text, LoggedCharacters)) + "...";
}

/// Link taps on the body open the link's address.
void SetUpLinkTaps(BasePopup& popup, bool logsClicks) {
    if (!popup.contentText) return;
    // An existing handler is reused, so a second call sets it up again instead of adding another
    // to the same text object.
    auto* handler = popup.contentText->Object().Get<LinkClickHandler>();
    if (!handler) handler = &popup.contentText->Object().Add<LinkClickHandler>();
    // The tap handler sits on the text object and holds a Ref, not a plain reference, so it can
    // find out that the popup has gone and ignore the tap.
    Ref<BasePopup> self(popup);
    handler->Initialize(popup.contentText, [self, logsClicks](const std::string& url) {
        if (!self) return;
        if (logsClicks) TundrelLog::Log(self->LogTag(), "Link clicked: " + url);
        HyperlinkUtils::OpenURL(url);
    });
}

// Call this once the title, body and notes are set: Arrange fits the panel to its rows, and text
// set later would not be counted. The height limit is in units of the reference screen, not device
// pixels.
void Finish(BasePopup& popup, PopupType type) {
    popup.ApplyStyle(type);
    popup.Arrange(TundrelPopupManager::ReferenceResolution.y * TundrelPopupManager::maxScreenHeightRatio);
}

/// Closes the popup, then runs the opener's action, which may show the next popup or this one again.
void CloseThenRun(BasePopup& popup, const std::function<void()>& action) {
    const auto run = action;  // kept: closing takes the popup's members with it
    popup.Close();
    // Calling an empty std::function throws, so an opener that passed no action is allowed for
    // here.
    if (run) run();
}

/// Runs the opener's action, then closes the popup unless the action has shown another.
void RunThenClose(BasePopup& popup, const std::function<void()>& action) {
    // The argument is a reference to a member of the popup. The copy keeps the action alive while
    // it runs, even if it replaces the popup that holds the original.
    const auto run = action;
    if (run) run();
    if (popup.CurrentIsThis()) popup.Close();
}

// The parameters are a local passed by address, so they are valid only until CustomEvent returns.
// The version sent is that of the running app.
void SendVersionEvent(std::string type) {
    Params params = Params::New().Set("version_seen", std::string(platform::AppVersion()));
    Tundrel::CustomEvent(std::move(type), -1, "", 0, &params);
}

// Makes a host template from a popup type and a function that adds its rows. The function is
// copied into the returned lambda, so the template can be run again for a later showing. The frame
// is built first and the extra rows after it, which puts them below the body.
template <class Popup>
Template<BasePopup> Frame(std::function<void(Popup&)> build) {
    return [build](GameObject& root) -> BasePopup& {
        auto& popup = root.Add<Popup>();
        popup.BuildFrame(root);
        build(popup);
        return popup;
    };
}

}  // namespace

// Call this before a popup is requested by its path. Within a builder the order of the Add calls
// is the order of the rows from the top, so moving a call moves the button or note on screen.
void RegisterCompliancePopups() {
    const auto add = [](std::string_view path, Template<BasePopup> builder) {
        TundrelPopupManager::RegisterTemplate(std::string(path), std::move(builder));
    };
    add(popup_paths::Tos,
        Frame<TOSPopup>([](TOSPopup& p) { p.acceptButton = p.AddButton("accept", ButtonLook::Primary); }));
    add(popup_paths::Vppa,
        Frame<VPPAPopup>([](VPPAPopup& p) { p.acceptButton = p.AddButton("accept", ButtonLook::Primary); }));
    add(popup_paths::Ccpa, Frame<CcpaPopup>([](CcpaPopup& p) {
            // The label is fixed here; Initialize sets only the state of the box, not its text.
            p.consentCheckbox = p.AddCheckbox("consent_toggle", "Allow personalized ads");
            p.submitButton = p.AddButton("accept", ButtonLook::Primary);
        }));
    add(popup_paths::Gdpr, Frame<GdprPopup>([](GdprPopup& p) {
            p.agreeButton = p.AddButton("accept", ButtonLook::Primary);
            p.declineButton = p.AddButton("decline", ButtonLook::Secondary);
            p.cancelButton = p.AddButton("dialog_close", ButtonLook::Quiet);
        }));
    add(popup_paths::Pin,
        Frame<PINPopup>([](PINPopup& p) { p.backButton = p.AddButton("dialog_close", ButtonLook::Primary); }));
    add(popup_paths::Blocked, Frame<BlockedPopup>([](BlockedPopup& p) {
            // Added before the button so that the warning stands between the body and the button.
            p.warningText = p.AddNote("warning");
            p.actionButton = p.AddButton("dialog_action", ButtonLook::Primary);
        }));
    add(popup_paths::ForceUpdate, Frame<ForceUpdatePopup>([](ForceUpdatePopup& p) {
            p.userIDText = p.AddNote("user id");
            p.userIDText->color = Color::Hex(0x8D84A0);
            p.updateButton = p.AddButton("dialog_action", ButtonLook::Primary);
            p.supportButton = p.AddButton("dialog_support", ButtonLook::Quiet);
        }));
    add(popup_paths::NetworkOffline, Frame<NetworkOfflinePopup>([](NetworkOfflinePopup& p) {
            p.retryButton = p.AddButton("dialog_action", ButtonLook::Primary);
        }));
    add(popup_paths::Error,
        Frame<ErrorPopup>([](ErrorPopup& p) { p.okButton = p.AddButton("dialog_close", ButtonLook::Primary); }));
    add(popup_paths::Alert,
        Frame<AlertPopup>([](AlertPopup& p) { p.okButton = p.AddButton("dialog_close", ButtonLook::Primary); }));
    add(popup_paths::Collectibles, Frame<CollectiblesPopup>([](CollectiblesPopup& p) {
            p.confirmButton = p.AddButton("popup_claim", ButtonLook::Primary);
        }));
    // It has no rows of its own, hence no button: it ends by its timer or by a Close from code.
    add(popup_paths::Loading, Frame<LoadingPopup>([](LoadingPopup&) {}));
}

// The trailing underscores keep the two address parameters apart from the members they are copied
// to. An empty title hides the title row, so the body starts the panel.
void TOSPopup::Initialize(const std::string& content, const std::string& tosText, const std::string& tosUrl_,
                          const std::string& privacyText, const std::string& privacyUrl_,
                          const std::string& acceptButtonLabel, std::function<void()> onAccept) {
    Log("Initializing...");
    tosUrl = tosUrl_;
    privacyUrl = privacyUrl_;
    onAcceptCallback = std::move(onAccept);
    SetTitle("");
    // Each entry is a mask, the words to show and the address behind them. The mask marks the
    // place in the server's text where the link goes.
    SetContent(Cleaned(content, {{std::string(HyperlinkUtils::PRIVACY_MASK), privacyText, privacyUrl},
                                 {std::string(HyperlinkUtils::TERMS_MASK), tosText, tosUrl}}));
    Log("Content set with hyperlinks processed");
    SetUpLinkTaps(*this, true);
    // A missing button is reported but does not stop the setup. The text is still shown, and Bind
    // accepts the null pointer and returns false.
    if (!acceptButton) LogError("acceptButton is null!");
    SetLabel(acceptButton.Get(), acceptButtonLabel);
    Finish(*this, PopupType::Tos);
    // Guarded drops a tap that arrives after the popup has closed, so a quick second tap cannot
    // run the accept action twice.
    Bind(acceptButton.Get(), this, Guarded([this] { OnAcceptClicked(); }));
}

void TOSPopup::OnAcceptClicked() {
    Log("Accept clicked");
    CloseThenRun(*this, onAcceptCallback);
}

void VPPAPopup::Initialize(const std::string& content, const std::string& acceptButtonLabel,
                           std::function<void()> onAccept) {
    Log("Initializing...");
    std::string text = content;
    // The double-braced spelling must go before the single-braced one. Taken the other way round,
    // "{{game_name}}" would match inside its outer braces and come out as "{Tallyball}".
    if (!text.empty())
        for (const std::string_view mask : {"{{name}}", "{{game_name}}", "{game_name}"})
            text = ReplaceAll(text, mask, ProductName);
    SetTitle("");
    SetContent(Cleaned(text));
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

// The unnamed strings are the decline, agree and back labels. This popup has a single button,
// labelled SAVE, and the tick box picks which of the two callbacks it runs.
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
        Ref<CcpaPopup> self(this);
        // The tapped address is only logged; the page opened is the one kept in
        // privacyPolicyUrlValue, so that must be set before a tap can arrive.
        contentText->Object().Add<LinkClickHandler>().Initialize(contentText, [self](const std::string& url) {
            if (!self) return;
            self->Log("Privacy policy link clicked: " + url);
            self->OnPrivacyPolicyClicked();
        });
    }
    Log("Link interaction setup complete");
    if (consentCheckbox) {
        // Ticked at the start, so saving without touching the box takes the agree path.
        consentCheckbox->SetIsOn(true, false);
        // Clearing before subscribing leaves a single log handler when Initialize is run again on
        // the same popup. The subscription only logs; the choice itself is read from the box on
        // submit.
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
    // An absent tick box counts as a refusal: consent needs a box that exists and is on.
    const bool agreed = consentCheckbox && consentCheckbox->IsOn();
    // The box is read and the chosen callback copied before the close, since both belong to the
    // popup.
    const auto action = agreed ? onAgreeCallback : onDeclineCallback;
    Log(agreed ? "User AGREED to personalized ads" : "User DECLINED personalized ads");
    // The popup closes first: the action may open the next one.
    TundrelPopupManager::Instance().CloseCurrentPopup();
    try {
        if (action) action();
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

void CcpaPopup::OnPrivacyPolicyClicked() {
    // Log returns nothing, so returning its call logs and leaves in one statement.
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
    // Shared by the three buttons. An absent button is skipped, and an empty label leaves the text
    // the button already has, so a missing translation does not blank it.
    const auto bind = [this](Ref<Button>& button, const std::string& label, std::function<void()> handler) {
        if (!button) return;
        if (!label.empty()) SetLabel(button.Get(), ToUpper(label));
        Bind(button.Get(), this, Guarded(std::move(handler)));
    };
    bind(agreeButton, agreeButtonText, [this] { OnAgreeClicked(); });
    bind(declineButton, declineButtonText, [this] { OnDeclineClicked(); });
    // With no text given the button reads "BACK", as the helper puts labels in capitals. It closes
    // the popup without running either callback, so the question stays unanswered.
    bind(cancelButton, cancelButtonText.empty() ? "Back" : cancelButtonText, [this] { Close(); });
    Finish(*this, PopupType::Gdpr);
    // Recoloured after Finish so that this colour is the last one applied. The style, its layout,
    // the button, a colour that parses and an image on the button's face are all needed; if one is
    // missing, the decline button keeps the look it had.
    const PopupStyleData* style = PopupUIStyleConfig::GetStyle(PopupType::Gdpr);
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

// The argument refers to _onAgree or _onDecline, which go with the popup, so it is copied before
// the close. Closing first leaves the host free for a popup that the action opens.
void GdprPopup::Answer(const std::function<void()>& action) {
    const auto run = action;
    TundrelPopupManager::Instance().CloseCurrentPopup();
    try {
        if (run) run();
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

void PINPopup::Initialize(const Pin& pinData, const std::string& backButtonLabel, std::function<void()> onBack) {
    Log("Initializing PIN request");
    onBackCallback = std::move(onBack);
    SetTitle("");
    // Three links are possible here: the privacy policy, the terms and the data request page, with
    // words and addresses taken from the record.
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

// Unlike the accept buttons, the callback runs while the popup is still up. If it shows another
// popup, that one is left alone; otherwise this one closes.
void PINPopup::OnBackClicked() {
    Log("Back button clicked");
    RunThenClose(*this, onBackCallback);
}

void BlockedPopup::Initialize(const std::string& content, const std::string& warning, const std::string& buttonLabel,
                              std::function<void()> onAction) {
    Log("Initializing...");
    SetTitle("");
    SetContent(Cleaned(content));
    Log("Content set: " + Opening(content));
    // Set before Finish, so the height of the warning is there to be measured.
    if (warningText) {
        warningText->text = warning;
        Log("Warning set: " + warning);
    } else {
        LogError("warningText is null!");
    }
    SetLabel(actionButton.Get(), ToUpper(buttonLabel));
    onActionCallback = std::move(onAction);
    Finish(*this, PopupType::Blocked);
    Bind(actionButton.Get(), this, Guarded([this] { OnActionClicked(); }));
}

void BlockedPopup::OnActionClicked() {
    Log("Action button clicked");
    // Closed first: the action shows the next step, or this notice again.
    CloseThenRun(*this, onActionCallback);
}

// There are no callbacks to keep: both buttons act by themselves and neither closes the popup, so
// the player can come back from the store and tap update again.
void ForceUpdatePopup::Initialize(const std::string& content, const std::string& buttonLabel,
                                  const std::string& supportLabel, bool supportEnabled) {
    Log("Initializing force update popup...");
    SetTitle("");
    SetContent(Cleaned(content));
    Log("Content set: " + content);
    SetLabel(updateButton.Get(), ToUpper(buttonLabel));
    SetLabel(supportButton.Get(), supportLabel);
    Bind(updateButton.Get(), this, [this] { OnUpdateClicked(); });
    if (supportButton) {
        // Switched before Finish, so the arranging already finds the button shown or hidden. A
        // hidden one gets no handler.
        supportButton->Object().SetActive(supportEnabled);
        if (supportEnabled) Bind(supportButton.Get(), this, [this] { OnSupportClicked(); });
    }
    const TundrelCore* core = TundrelCore::Instance();
    // Without a core the line reads "UserID: " with nothing after it.
    if (userIDText) userIDText->text = "UserID: " + (core ? core->userId : std::string());
    Finish(*this, PopupType::ForceUpdate);
    // The popup is the owner of this subscription, as it is for its button handlers.
    Tundrel::OnApplicationFocusTrue().Subscribe(this, [this] { CheckUpdateOnFocus(); });
}

// Only logs, and only when the manager exists and still asks for the update. It neither closes the
// popup nor opens the store.
void ForceUpdatePopup::CheckUpdateOnFocus() {
    const auto* manager = TundrelComplianceManager::Existing();
    if (TundrelCore::Instance() && manager && manager->IsForceUpdateNeeded())
        Log("Update not completed. Keeping popup open");
}

void ForceUpdatePopup::OnUpdateClicked() {
    Log("Update button clicked - Opening app store...");
    // Sent before the store is tried, so the tap is counted even when no page opens.
    SendVersionEvent("force_update_button_click");
    const std::string id = platform::Settings::Current().bundle;
    // The bundle id is escaped because it becomes a query value in both addresses.
    const std::string market = "market://details?id=" + HyperlinkUtils::EscapeUrl(id);
    // Only web and mail addresses are opened on this machine, so the store's own scheme falls back to its web page.
    if (HyperlinkUtils::OpenURL(market)) return Log("Opened app store with market URL: " + market);
    Log("Market URL failed: only http, https and mailto addresses are opened");
    const std::string page = "https://play.google.com/store/apps/details?id=" + HyperlinkUtils::EscapeUrl(id);
    HyperlinkUtils::OpenURL(page);
    Log("Opened app store in browser: " + page);
}

void ForceUpdatePopup::OnSupportClicked() {
    Log("Support button clicked");
    SendVersionEvent("force_update_support_click");
    Tundrel::ShowFAQ();
}

void NetworkOfflinePopup::Initialize(const std::string& content, const std::string& buttonLabel,
                                     std::function<void()> onRetry) {
    Log("Initializing");
    SetTitle("");
    SetContent(Cleaned(content));
    Log("Content set: " + content);
    if (!retryButton) LogError("retryButton is null!");
    SetLabel(retryButton.Get(), ToUpper(buttonLabel));
    onRetryCallback = std::move(onRetry);
    Finish(*this, PopupType::NetworkOffline);
    Bind(retryButton.Get(), this, Guarded([this] { OnRetryClicked(); }));
}

// The retry runs whether or not there is a network; only the closing depends on it. Offline, the
// notice stays up and the callback still gets its turn. Online, the notice closes first, so the
// callback can show something new.
void NetworkOfflinePopup::OnRetryClicked() {
    Log("Retry button clicked");
    const bool isReachable = TundrelAndroid::IsNetworkReachable();
    // Copied ahead of the close, which may take the member with it.
    const auto retry = onRetryCallback;
    if (isReachable) Close();
    if (retry) retry();
}

void CollectiblesPopup::Initialize(const std::string& message, const std::string& buttonLabel) {
    SetTitle("A gift for you");
    SetContent(Cleaned(message));
    if (!confirmButton) LogError("confirmButton is null!");
    SetLabel(confirmButton.Get(), buttonLabel);
    Finish(*this, PopupType::Collectibles);
    Bind(confirmButton.Get(), this, Guarded([this] { OnConfirmClicked(); }));
}

void CollectiblesPopup::OnConfirmClicked() {
    // Cleared at once so that a second tap cannot send a second response for the same gift.
    if (confirmButton) confirmButton->OnClick.Clear();
    // The response may replace and destroy this popup. The Ref is therefore tested first below,
    // before a member is called, and the popup closes only if it is still current and no further
    // gift is waiting.
    Ref<CollectiblesPopup> self(this);
    if (TundrelCore* core = TundrelCore::Instance()) core->ReceiveCollectibleResponse("OK");
    // The next collectible, when there is one, has replaced this popup already.
    if (self && CurrentIsThis() && !TundrelStorageManager::GetInstance().HasPendingCollectibles()) Close();
}

void ErrorPopup::Initialize(const std::string& errorMessage, const std::string& buttonLabel,
                            std::function<void()> onOk) {
    Log("Initializing with error message");
    SetTitle("");
    SetContent(Cleaned(errorMessage));
    Log("Error message set: " + errorMessage);
    if (!okButton) LogError("okButton is null!");
    SetLabel(okButton.Get(), ToUpper(buttonLabel));
    onOkCallback = std::move(onOk);
    Finish(*this, PopupType::Error);
    Bind(okButton.Get(), this, Guarded([this] { OnOkClicked(); }));
}

void ErrorPopup::OnOkClicked() {
    Log("OK button clicked");
    RunThenClose(*this, onOkCallback);
}

// Takes plain text without links and has no callback, so OK does nothing but close.
void AlertPopup::Initialize(const std::string& title, const std::string& message) {
    SetTitle(HyperlinkUtils::CleanText(title));
    SetContent(HyperlinkUtils::CleanText(message));
    if (!okButton) LogError("okButton is null!");
    SetLabel(okButton.Get(), "OK");
    Finish(*this, PopupType::Alert);
    Bind(okButton.Get(), this, Guarded([this] { OnOkClicked(); }));
}

void AlertPopup::OnOkClicked() {
    if (okButton) okButton->OnClick.Clear();
    // This closes whichever popup is current. Guarded has already dropped the tap if this one was
    // closed.
    TundrelPopupManager::Instance().CloseCurrentPopup();
}

void LoadingPopup::Initialize(const std::string& message, float timeoutSeconds) {
    Log("Showing loading");
    SetTitle("");
    SetContent(message);
    // Zero or less starts no timer, and the message then stays until something closes it.
    if (timeoutSeconds > 0) {
        // The earlier timer is stopped so the wait starts afresh. Shown for 10 seconds and again
        // for 10 after 8, the popup closes at 18 seconds, not at 10.
        _autoCloseRoutine.Stop();
        _autoCloseRoutine = AutoClose(timeoutSeconds);
    }
    // Only the background is styled here, so this popup arranges itself instead of going through
    // Finish.
    PopupStyleApplier::ApplyBackground(PopupType::Loading, popupBackgroundImage.Get());
    Arrange(TundrelPopupManager::ReferenceResolution.y * TundrelPopupManager::maxScreenHeightRatio);
}

// The wait is a suspension, not a block: the game goes on, and stopping the routine during the
// wait means the close below it is never reached.
Task<> LoadingPopup::AutoClose(float seconds) {
    co_await Seconds(seconds);
    Log(fmt::format("Auto-closing after {} seconds", seconds));
    Close();
}

// The timer is stopped before the base closes the popup, so it cannot fire for a popup already
// dismissed.
void LoadingPopup::Close() {
    _autoCloseRoutine.Stop();
    BasePopup::Close();
}

// Covers the popup being disabled without a call to Close, such as when it is switched off from
// outside.
void LoadingPopup::OnDisable() {
    _autoCloseRoutine.Stop();
}

}  // namespace publisher
