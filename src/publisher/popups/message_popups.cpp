/*
 * Builds and fills the plain message popups: errors, alerts, gifts and waits. The first three have
 * one button each, which Initialize binds to a handler that ends in closing the popup, or, for
 * gifts, in handing over to the next one. The loading popup has no button and relies on a timer, a
 * Close call or being replaced. RegisterMessagePopups has to run before any of them can be opened.
 */
#include "publisher/popups/message_popups.h"

#include "engine/core/strings.h"
#include "engine/ui/selectable.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/popups/hyperlinks.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_style_applier.h"
#include "publisher/popups/popup_templates.h"
#include "publisher/storage/storage_manager.h"

namespace publisher {
using namespace popup_templates;

void RegisterMessagePopups() {
    Register(popup_paths::Error,
             Frame<ErrorPopup>([](ErrorPopup& p) { p.okButton = p.AddButton("dialog_close", ButtonLook::Primary); }));
    Register(popup_paths::Alert,
             Frame<AlertPopup>([](AlertPopup& p) { p.okButton = p.AddButton("dialog_close", ButtonLook::Primary); }));
    Register(popup_paths::Collectibles, Frame<CollectiblesPopup>([](CollectiblesPopup& p) {
                 p.confirmButton = p.AddButton("popup_claim", ButtonLook::Primary);
             }));
    // The empty builder adds no button, so the player cannot dismiss this popup from its own
    // frame.
    Register(popup_paths::Loading, Frame<LoadingPopup>([](LoadingPopup&) {}));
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

void AlertPopup::Initialize(const std::string& title, const std::string& message) {
    SetTitle(HyperlinkUtils::CleanText(title));
    SetContent(HyperlinkUtils::CleanText(message));
    if (!okButton) LogError("okButton is null!");
    SetLabel(okButton.Get(), "OK");
    Finish(*this, PopupType::Alert);
    Bind(okButton.Get(), this, Guarded([this] { OnOkClicked(); }));
}

void AlertPopup::OnOkClicked() {
    // Destruction is deferred, so the button can outlive the close for a moment. Clearing its
    // listeners first keeps a second tap from running the handler again.
    if (okButton) okButton->OnClick.Clear();
    TundrelPopupManager::Instance().CloseCurrentPopup();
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
    if (confirmButton) confirmButton->OnClick.Clear();
    // The response below may open another popup, which destroys this one. The Ref makes that
    // visible afterwards, and it has to be tested first in the condition because the checks after
    // it use this object.
    Ref<CollectiblesPopup> self(this);
    if (TundrelCore* core = TundrelCore::Instance()) core->ReceiveCollectibleResponse("OK");
    // The next collectible, when there is one, has replaced this popup already.
    if (self && CurrentIsThis() && !TundrelStorageManager::GetInstance().HasPendingCollectibles()) Close();
}

void LoadingPopup::Initialize(const std::string& message, float timeoutSeconds) {
    Log("Showing loading");
    SetTitle("");
    SetContent(message);
    // Zero or a negative value starts no timer.
    if (timeoutSeconds > 0) {
        // A repeated Initialize with a timeout restarts the wait instead of leaving two timers
        // running.
        _autoCloseRoutine.Stop();
        _autoCloseRoutine = AutoClose(timeoutSeconds);
    }
    PopupStyleApplier::ApplyBackground(PopupType::Loading, popupBackgroundImage.Get());
    // The height limit is 2532 * 0.9 = 2278.8 reference units, the same share of the screen that
    // the popup host allows.
    Arrange(TundrelPopupManager::ReferenceResolution.y * TundrelPopupManager::maxScreenHeightRatio);
}

Task<> LoadingPopup::AutoClose(float seconds) {
    co_await Seconds(seconds);
    Log(fmt::format("Auto-closing after {} seconds", seconds));
    Close();
}

void LoadingPopup::Close() {
    _autoCloseRoutine.Stop();
    BasePopup::Close();
}

void LoadingPopup::OnDisable() {
    // The popup host destroys a popup without calling Close, so the timer has to be stopped here
    // as well.
    _autoCloseRoutine.Stop();
}

}  // namespace publisher
